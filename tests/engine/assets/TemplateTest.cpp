/*
 * Covers the way from template and scene files to live objects: loading, references, nested
 * templates with overrides, copying, awakening and failure. Most tests write JSON into a temporary
 * folder, load it through an asset library and instantiate it in a world, then look at the live
 * components or the dump. Awake runs only once the whole tree has its fields, so several tests
 * read what a Probe saw at that moment. A failed build must leave no objects behind.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectCopy.h"
#include "engine/assets/ObjectDump.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "tests/engine/assets/TestTypes.h"
#include "tests/support/TempFolder.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Json;

// The written form of every field kind: loading it and dumping the object gives it back.
const char* kEverythingFields = R"({
  "flag": true, "count": -7, "ratio": 0.1, "label": "tape", "size": "Large",
  "offset": [1.5, -2.0], "position": [0.0, 1.25, 3.0], "rotation": [0.0, 90.0, 0.0],
  "tint": [1.0, 0.5, 0.25, 1.0],
  "curve": [[0.0, 0.0, 0.0, 1.0], [1.0, 2.0, "Infinity", 0.0]],
  "gradient": {"mode": "Fixed", "colors": [[0.0, [1.0, 0.0, 0.0, 1.0]], [1.0, [0.0, 0.0, 1.0, 1.0]]],
               "alphas": [[0.5, 0.25]]},
  "steps": [0.3, 0.6],
  "stats": [{"level": 2, "weight": 1.5}],
  "costs": {"keys": ["b", "a"], "values": [20, 10]},
  "target": {"ref": "Child"},
  "marker": {"ref": "Child"},
  "settings": "data/settings.json",
  "spawn": "templates/marker.json"
})";

// Completes kEverythingFields into a whole template. The child named Child with its Marker is
// needed because "target" and "marker" both refer to it.
Json EverythingTemplate() {
  // "enabled" is written out because the dump includes it and the round trip compares the whole
  // component.
  Json component = {{"type", "Everything"}, {"enabled", true}};
  component.update(Json::parse(kEverythingFields));
  return {{"name", "Root"},
          {"components", {component}},
          {"children", {{{"name", "Child"}, {"components", {{{"type", "Marker"}, {"id", 5}}}}}}}};
}

// Writes the files that most tests start from. everything.json names the other two, so all of them
// have to be in the folder before it is loaded.
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    folder.Write("data/settings.json", R"({"type": "Settings", "rate": 2.5, "curve": [[0, 1]]})");
    folder.Write("templates/marker.json",
                 R"({"name": "Spawned", "components": [{"type": "Marker", "id": 99}]})");
    folder.Write("templates/everything.json", EverythingTemplate().dump());
  }

  // Unlike a library made per call, the fixture's one is kept for the whole test, so two builds
  // can share the data assets it has loaded. Null means that loading or instantiating failed.
  GameObject* Build(const std::string& path, std::string* error = nullptr) {
    auto source = library.LoadTemplate(path, error);
    return source ? engine::Instantiate(*source, world, nullptr, error) : nullptr;
  }

  // The order of these members matters: the library is built from the folder's path, and since
  // members are destroyed in reverse, the world and its objects go before the library and the
  // files.
  testing_support::TempFolder folder;
  engine::AssetLibrary library{folder.Path()};
  engine::World world;
};

TEST_F(TemplateTest, EveryFieldKindLoadsAndDumpsBackUnchanged) {
  std::string error;
  GameObject* root = Build("templates/everything.json", &error);
  ASSERT_NE(root, nullptr) << error;
  auto* e = root->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->size, Size::Large);
  // The second key's incoming slope is the text "Infinity", since JSON has no number for it, and
  // that makes the segment a step.
  EXPECT_FLOAT_EQ(e->curve.Evaluate(0.5f), 0.0f);  // the step holds the first value
  // The pairs keep the order of the file; sorted by key, "a" would come first.
  EXPECT_EQ(e->costs.Pairs().front().first, "b");
  EXPECT_EQ(e->marker->id, 5);
  // "target" and "marker" hold the same path, and the field's type decides whether it gives the
  // object or its Marker.
  EXPECT_EQ(e->target.Get(), &root->GetTransform().GetChild(0)->GetGameObject());
  EXPECT_FLOAT_EQ(e->settings->rate, 2.5f);
  // Instantiating the field builds the named template and returns the Marker on it. The id 99
  // appears only in marker.json, so it proves where the object came from.
  Marker* spawned = e->spawn.Instantiate();
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->id, 99);

  Json dumped = engine::Dump(*root);
  EXPECT_EQ(dumped["components"][0], EverythingTemplate()["components"][0]);
  // The child's Marker was written without "enabled", and the dump adds it as true.
  EXPECT_EQ(dumped["children"][0]["components"][0], Json::parse(R"({"type": "Marker",
            "enabled": true, "id": 5})"));
}

TEST_F(TemplateTest, InstancesGetTheirOwnReferencesAndShareDataAssets) {
  GameObject* first = Build("templates/everything.json");
  GameObject* second = Build("templates/everything.json");
  ASSERT_TRUE(first && second);
  auto* a = first->GetComponent<Everything>();
  auto* b = second->GetComponent<Everything>();
  // Each instance must point at its own child. A reference resolved once per template would make
  // both point at the same Marker.
  EXPECT_EQ(a->marker.Get(),
            first->GetTransform().GetChild(0)->GetGameObject().GetComponent<Marker>());
  EXPECT_EQ(b->marker.Get(),
            second->GetTransform().GetChild(0)->GetGameObject().GetComponent<Marker>());
  // Data assets work the other way: both instances hold the very same object, so a change through
  // one would be seen by the other.
  EXPECT_EQ(a->settings.Get(), b->settings.Get());

  // Copy is the way to get a private version. Setting its rate to 9 leaves the shared asset at
  // 2.5, and the curve, with its one key of value 1, is copied along.
  auto own = a->settings.Copy();
  own->rate = 9.0f;
  EXPECT_NE(own.Get(), a->settings.Get());
  EXPECT_FLOAT_EQ(b->settings->rate, 2.5f);
  EXPECT_FLOAT_EQ(own->curve.Evaluate(0), 1.0f);
}

TEST_F(TemplateTest, EveryFieldExistsBeforeAnyAwake) {
  // The probe comes first in creation order; its target's fields must already be loaded.
  folder.Write("templates/probe.json", R"({"name": "P",
    "components": [{"type": "Probe", "marker": {"ref": "A/B"}}],
    "children": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Marker", "id": 3}]}]}]})");
  GameObject* root = Build("templates/probe.json");
  ASSERT_NE(root, nullptr);
  // The Probe sits on the root and its Marker two levels down, so reading 3 means that the deeper
  // object was already filled in when the root awoke.
  EXPECT_EQ(root->GetComponent<Probe>()->seenInAwake, 3);
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndResolveTheirOwnReferences) {
  folder.Write("templates/inner.json", R"({"name": "Inner", "components": [
      {"type": "Probe", "marker": {"ref": "Leaf"}}, {"type": "Marker", "id": 1}],
    "children": [{"name": "Leaf", "components": [{"type": "Marker", "id": 2}]}]})");
  folder.Write("templates/outer.json", R"({"name": "Outer",
    "components": [{"type": "Marker", "id": 10}],
    "children": [
      {"template": "templates/inner.json", "name": "First", "transform": {"position": [1, 2, 3]},
       "overrides": {"Marker.id": 11, "Leaf/Marker.id": 12}},
      {"template": "templates/inner.json", "active": false,
       "overrides": {"Probe.marker": {"ref": ""}}}]})");
  GameObject* outer = Build("templates/outer.json");
  ASSERT_NE(outer, nullptr);
  GameObject& first = outer->GetTransform().GetChild(0)->GetGameObject();
  GameObject& second = outer->GetTransform().GetChild(1)->GetGameObject();
  EXPECT_EQ(first.Name(), "First");
  // This instance gives no name of its own, so it keeps the one from the inner template.
  EXPECT_EQ(second.Name(), "Inner");
  EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().z, 3.0f);
  // The overrides replace the inner file's ids: 1 becomes 11 on the instance's root, and 2 becomes
  // 12 on its Leaf through the path in the key.
  EXPECT_EQ(first.GetComponent<Marker>()->id, 11);
  Marker* leaf = first.GetTransform().Find("Leaf")->GetGameObject().GetComponent<Marker>();
  EXPECT_EQ(leaf->id, 12);
  // "Leaf" was written in the inner file, so it is looked up from the instance's root and not from
  // Outer.
  EXPECT_EQ(first.GetComponent<Probe>()->marker.Get(), leaf);
  // Seeing 12 and not 2 shows that overrides are applied before Awake.
  EXPECT_EQ(first.GetComponent<Probe>()->seenInAwake, 12);
  // The override was authored in the outer file, so its reference resolves from there.
  EXPECT_EQ(second.GetComponent<Probe>()->marker.Get(), outer->GetComponent<Marker>());
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(second.GetComponent<Probe>()->seenInAwake, -1);  // inactive: not awakened
}

// The cases fail at different stages, from a missing file to a reference that cannot be resolved.
// The caller must get the same result from each: null, a message that says where the fault is, and
// an unchanged world.
TEST_F(TemplateTest, BadInputFailsWithOneClearMessageAndBuildsNothing) {
  struct Case {
    const char* name;
    const char* text;  // null: the file is missing
    const char* message;
  };
  // The messages are matched as parts, so some cases leave out the leading file and object. The
  // template that contains itself has to be refused, or its expansion would never end.
  const Case cases[] = {
      {"missing file", nullptr, "templates/t.json: no such file"},
      {"bad JSON", R"({"name": )", "templates/t.json: bad JSON"},
      {"unknown component", R"({"name": "R", "children": [{"name": "C",
        "components": [{"type": "Nope"}]}]})",
       "templates/t.json: object 'R/C': unknown component type 'Nope'"},
      {"unknown field", R"({"name": "R", "components": [{"type": "Marker", "idd": 1}]})",
       "templates/t.json: object 'R': component 'Marker': field 'idd': no such field"},
      {"wrong type",
       R"({"name": "R", "components": [{"type": "Everything", "stats": [{"level": "x"}]}]})",
       "templates/t.json: object 'R': component 'Everything': field 'stats[0].level': expected a "
       "whole number, got \"x\""},
      {"bad enum", R"({"name": "R", "components": [{"type": "Everything", "size": "Huge"}]})",
       "field 'size': unknown name 'Huge'"},
      {"dangling reference", R"({"name": "R", "components": [{"type": "Probe",
        "marker": {"ref": "Gone"}}]})",
       "object 'R': component 'Probe': field 'marker': reference to 'Gone': no such object"},
      {"reference to the wrong component", R"({"name": "R", "components": [{"type": "Probe",
        "marker": {"ref": ""}}]})",
       "field 'marker': the root has no Marker component"},
      {"missing data asset", R"({"name": "R", "components": [{"type": "Everything",
        "settings": "data/none.json"}]})",
       "field 'settings': data/none.json: no such file"},
      {"dictionary lengths", R"({"name": "R", "components": [{"type": "Everything",
        "costs": {"keys": ["a", "b"], "values": [1]}}]})",
       "field 'costs': there are 2 keys and 1 values after deserialization. Make sure that both "
       "key and value types are serializable."},
      {"dictionary duplicate", R"({"name": "R", "components": [{"type": "Everything",
        "costs": {"keys": ["a", "a"], "values": [1, 2]}}]})",
       "field 'costs': An item with the same key has already been added. Key: \"a\""},
      {"override of a missing field", R"({"name": "R", "children": [
        {"template": "templates/marker.json", "overrides": {"Marker.nope": 1}}]})",
       "templates/t.json: object 'R/Spawned': override 'Marker.nope': field 'nope': no such field"},
      {"template containing itself",
       R"({"name": "R", "children": [{"template": "templates/t.json"}]})",
       "template 'templates/t.json' contains itself"},
      {"path outside the folder", R"({"name": "R", "children": [{"template": "../x.json"}]})",
       "../x.json: asset paths must stay inside the assets folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the same path, so a new library keeps an earlier case's template from being
    // returned.
    engine::AssetLibrary fresh(folder.Path());
    // The previous case's file is removed first; otherwise the case with null text would find it
    // and not fail.
    std::filesystem::remove(folder / "templates/t.json");
    if (c.text) folder.Write("templates/t.json", c.text);
    std::string error;
    size_t before = world.ObjectCount();
    // Either step may fail, depending on the case, and both write to the same `error`, so the
    // checks below need not know which one it was.
    auto source = fresh.LoadTemplate("templates/t.json", &error);
    GameObject* built = source ? engine::Instantiate(*source, world, nullptr, &error) : nullptr;
    EXPECT_EQ(built, nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(world.ObjectCount(), before);
  }
}

TEST_F(TemplateTest, CopyingALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
  // This Marker lies outside the tree that is copied, so the copy must go on pointing at it.
  GameObject* outside = world.CreateObject("Outside");
  auto* outsideMarker = outside->AddComponent<Marker>();
  GameObject* root = Build("templates/everything.json");
  ASSERT_NE(root, nullptr);
  auto* original = root->GetComponent<Everything>();
  // Live values are changed after loading, so a copy made from the template file would show up: it
  // would have a count of -7 and one entry in stats instead of two.
  original->count = 42;
  original->stats.push_back({7, 0.5f});
  auto* probe = root->AddComponent<Probe>();
  probe->marker = outsideMarker;
  // Disabled here so that the copy can be seen to take over the enabled flag as well.
  probe->SetEnabled(false);

  GameObject* copy = engine::Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Everything>();
  GameObject& copiedChild = copy->GetTransform().GetChild(0)->GetGameObject();
  EXPECT_EQ(copied->count, 42);
  ASSERT_EQ(copied->stats.size(), 2u);
  EXPECT_EQ(copied->stats[1].level, 7);
  // References inside the tree move to the matching object in the copy. If they still pointed into
  // the original, changing the copy would affect the object it was made from.
  EXPECT_EQ(copied->target.Get(), &copiedChild);
  EXPECT_EQ(copied->marker.Get(), copiedChild.GetComponent<Marker>());
  EXPECT_EQ(copied->settings.Get(), original->settings.Get());
  EXPECT_EQ(copy->GetComponent<Probe>()->marker.Get(), outsideMarker);
  EXPECT_FALSE(copy->GetComponent<Probe>()->Enabled());
  // The dump writes inner references as paths, so the texts match even though the two objects
  // point at different children.
  EXPECT_EQ(engine::Dump(*copy)["components"][0], engine::Dump(*root)["components"][0]);
}

TEST_F(TemplateTest, TreesPastTheObjectBoundOrTheDepthLimitFailWithoutBuildingThem) {
  // Each of 26 templates holds the next one twice: 2^26 objects if nothing stopped it.
  for (int i = 0; i < 26; ++i) {
    const std::string next = "templates/n" + std::to_string(i + 1) + ".json";
    // File 25 is the leaf that ends the chain. Each level doubles the count, so n0 stands for 1 +
    // 2 + 4 and so on up to 2^25 objects, from only 26 small files.
    folder.Write("templates/n" + std::to_string(i) + ".json",
                 i == 25 ? R"({"name": "Leaf"})"
                         : R"({"name": "N", "children": [{"template": ")" + next +
                               R"("}, {"template": ")" + next + R"("}]})");
  }
  // The 300 nested arrays are well-formed JSON, so it has to be the depth limit that refuses the
  // file, not a syntax error.
  folder.Write("templates/deep.json", R"({"name": "D", "children": )" + std::string(300, '[') +
                                          std::string(300, ']') + "}");
  for (const auto& [path, message] :
       {std::pair<std::string, std::string>{"templates/n0.json", "builds more than 100000 objects"},
        {"templates/deep.json", "nested deeper than 256 levels"}}) {
    std::string error;
    EXPECT_EQ(Build(path, &error), nullptr);
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // The test creates nothing else in this world, so zero means that no part of either tree is
    // left.
    EXPECT_EQ(world.ObjectCount(), 0u);
  }
}

TEST_F(TemplateTest, ACreationHookThatThrowsFailsTheBuildAndDeletesTheTree) {
  // The Thrower is on the last child, so the root and the first child already exist when it throws
  // and have to be taken down again.
  folder.Write("templates/t.json", R"({"name": "R", "components": [{"type": "Marker"}],
    "children": [{"name": "C", "components": [{"type": "Probe"}]},
                 {"name": "Fader", "components": [{"type": "Thrower"}]}]})");
  std::string error;
  EXPECT_EQ(Build("templates/t.json", &error), nullptr);
  // The message has to lead from the file to the object and component, and end in the exception's
  // own text.
  for (const char* part :
       {"templates/t.json", "object 'R/Fader'", "Thrower", "its image is missing"}) {
    EXPECT_NE(error.find(part), std::string::npos) << part << " in " << error;
  }
  EXPECT_EQ(world.ObjectCount(), 0u);

  // In a scene, and inside a scope opened by someone else: logged, never a terminate.
  folder.Write("scenes/bad.json", R"([{"name": "Keep", "components": [{"type": "Marker"}]},
    {"template": "templates/t.json"}])");
  engine::RegisterSceneFile(world, "Bad", library, "scenes/bad.json");
  // One bad root fails the whole scene: Keep is sound, but it must not remain on its own.
  EXPECT_FALSE(world.LoadSceneNow("Bad"));
  EXPECT_EQ(world.ObjectCount(), 0u);
  {
    // While the outer scope is open, awakening waits for it, so Build returns an object that has
    // not failed yet. The throw comes when the scope closes, in its destructor, where an escaping
    // exception would end the program. By then Build can no longer report it, so the tree is
    // simply gone afterwards.
    engine::World::ConstructionScope outer(world);
    EXPECT_NE(Build("templates/t.json"), nullptr);  // awakened only when `outer` closes
  }
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(TemplateTest, SceneFilesBuildAllTheirRootsWhenLoaded) {
  folder.Write("scenes/game.json", R"([
    {"name": "Managers", "components": [{"type": "Marker", "id": 1}]},
    {"template": "templates/marker.json"}])");
  engine::RegisterSceneFile(world, "Game", library, "scenes/game.json");
  ASSERT_TRUE(world.LoadSceneNow("Game"));
  // The file is an array with one root written in place and one taken from a template. The roots
  // keep the file's order, so the template's object is the second.
  ASSERT_EQ(world.Roots().size(), 2u);
  EXPECT_EQ(world.Roots()[1]->GetGameObject().Name(), "Spawned");
}

}  // namespace
}  // namespace assets_test
