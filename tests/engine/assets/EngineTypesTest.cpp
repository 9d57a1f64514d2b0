/*
 * Checks that the engine's own components load from JSON, behave as authored and dump back to the
 * same JSON. The fixture registers the types first; Build then writes the text as a template file,
 * loads it and creates the object in the test's world. Bad input must give a one-line message and
 * leave the world as it was.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectCopy.h"
#include "engine/assets/ObjectDump.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/authoring/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Json;

// A trigger volume on the road, moved by code rather than by physics.
const char* kGate = R"({"name": "Gate", "components": [
  {"type": "BoxCollider", "enabled": true, "isTrigger": true, "center": [0.0, 0.5, 2.0],
   "layer": "Road", "size": [4.0, 1.0, 6.0]},
  {"type": "RigidBody", "enabled": true, "mass": 2.5, "drag": 0.25, "angularDrag": 0.5,
   "useGravity": false, "isKinematic": true, "constraints": "FreezeRotation"}]})";

class EngineTypesTest : public ::testing::Test {
 protected:
  EngineTypesTest() {
    // The constructor runs for each test, so registration is repeated across the suite as well as
    // here.
    engine::RegisterEngineTypes();
    engine::RegisterEngineTypes();  // a second call changes nothing
  }

  // Returns null if loading or instantiating fails, with the reason in `error` when one is passed.
  // The file name is the same each time, so a new library is made per call and no earlier load of
  // that path can be returned.
  GameObject* Build(const std::string& text, std::string* error = nullptr) {
    folder.Write("templates/t.json", text);
    engine::AssetLibrary library(folder.Path());
    auto source = library.LoadTemplate("templates/t.json", error);
    return source ? engine::Instantiate(*source, world, nullptr, error) : nullptr;
  }

  testing_support::TempFolder folder;
  engine::World world;
};

TEST_F(EngineTypesTest, ATriggerBodyLoadsOnItsNamedLayerAndDumpsBack) {
  std::string error;
  GameObject* gate = Build(kGate, &error);
  ASSERT_NE(gate, nullptr) << error;
  auto* box = gate->GetComponent<engine::BoxCollider>();
  auto* body = gate->GetComponent<engine::RigidBody>();
  ASSERT_TRUE(box && body);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->center, (engine::Vector3{0.0f, 0.5f, 2.0f}));
  EXPECT_EQ(box->size, (engine::Vector3{4.0f, 1.0f, 6.0f}));
  EXPECT_EQ(box->layer, engine::PhysicsLayers::NameToLayer("Road"));
  // Without this the check above would also pass if the name were unknown and both sides fell back
  // to layer 0.
  EXPECT_NE(box->layer, 0);
  EXPECT_FLOAT_EQ(body->mass, 2.5f);
  EXPECT_FLOAT_EQ(body->drag, 0.25f);
  EXPECT_FLOAT_EQ(body->angularDrag, 0.5f);
  EXPECT_FALSE(body->useGravity);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->constraints, engine::RigidBodyConstraints::FreezeRotation);

  // Physics sees the authored collider: attached to the body, found through the Road layer only.
  EXPECT_EQ(box->AttachedRigidBody(), body);
  auto& physics = engine::PhysicsWorld::GetOrAdd(world);
  std::vector<engine::Collider*> found;
  // The box is 6 deep around z 2 and so reaches z 5, which puts the sphere at z 4.5 inside it. If
  // the authored centre were ignored, the box would end at z 3 and be missed.
  physics.OverlapSphere({0.0f, 0.5f, 4.5f}, 0.1f, found, engine::PhysicsLayers::GetMask({"Road"}));
  EXPECT_EQ(found, std::vector<engine::Collider*>{box});
  found.clear();
  // The same sphere with another layer's mask must find nothing, which shows that the mask, not
  // the position, decides.
  physics.OverlapSphere({0.0f, 0.5f, 4.5f}, 0.1f, found,
                        engine::PhysicsLayers::GetMask({"Default"}));
  EXPECT_TRUE(found.empty());

  // The components are compared whole, so kGate has to spell out each field the dump writes, even
  // plain ones such as "enabled".
  Json expected = Json::parse(kGate)["components"];
  EXPECT_EQ(engine::Dump(*gate)["components"], expected);
  // This copies the live object rather than the template, so the copy's dump shows that no field
  // was lost on that path either.
  GameObject* copy = engine::Instantiate(*gate);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(engine::Dump(*copy)["components"], expected);
}

TEST_F(EngineTypesTest, OtherShapesAndAudioSourcesDumpWhatTheyLoad) {
  // Each text is complete for the same reason as kGate: the dump must equal it field for field.
  // The capsule is disabled, so a lost "enabled" flag would show.
  const char* components[] = {
      R"({"type": "SphereCollider", "enabled": true, "isTrigger": false, "center": [1.0, 0.0, 0.0],
          "layer": "Pickup", "radius": 0.75})",
      R"({"type": "CapsuleCollider", "enabled": false, "isTrigger": true, "center": [0.0, 1.0, 0.0],
          "layer": "Default", "radius": 0.3, "height": 1.8, "direction": "X"})",
      R"({"type": "AudioSource", "enabled": true, "clip": "Hit", "volume": 0.5, "pitch": 1.5,
          "loop": true, "mute": true})",
  };
  for (const char* text : components) {
    Json component = Json::parse(text);
    SCOPED_TRACE(component["type"].get<std::string>());
    std::string error;
    // The inner braces wrap the component in an array of one, as "components" expects.
    GameObject* built = Build(Json{{"name", "R"}, {"components", {component}}}.dump(), &error);
    ASSERT_NE(built, nullptr) << error;
    EXPECT_EQ(engine::Dump(*built)["components"][0], component);
  }
}

TEST_F(EngineTypesTest, AuthoredAudioSettingsKeepTheSettersLimits) {
  GameObject* built = Build(R"({"name": "R", "components": [
    {"type": "AudioSource", "volume": 3.0, "pitch": 0.0}]})");
  ASSERT_NE(built, nullptr);
  auto* source = built->GetComponent<engine::AudioSource>();
  // A volume of 3 comes down to 1 and a pitch of 0 goes up to kMinPitch, so loading must not write
  // the raw numbers past the setters.
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(source->Pitch(), engine::kMinPitch);
}

TEST_F(EngineTypesTest, BadFieldsFailWithTheLoadersMessage) {
  struct Case {
    const char* component;
    const char* message;
  };
  // The first case spells out the whole chain of file, object, component and field. The others
  // give only the end of the message, since it is searched for and not compared whole.
  const Case cases[] = {
      {R"({"type": "BoxCollider", "sise": [1, 1, 1]})",
       "templates/t.json: object 'R': component 'BoxCollider': field 'sise': no such field"},
      {R"({"type": "BoxCollider", "layer": 4.5})", "field 'layer': expected a whole number"},
      {R"({"type": "SphereCollider", "layer": ""})",
       "field 'layer': expected a layer name, got \"\""},
      {R"({"type": "CapsuleCollider", "direction": "W"})", "field 'direction': unknown name 'W'"},
      {R"({"type": "RigidBody", "constraints": "FreezeTime"})",
       "field 'constraints': unknown name 'FreezeTime'"},
      {R"({"type": "AudioSource", "clip": "sounds/shot.wav"})",
       "component 'AudioSource': field 'clip': cannot open 'sounds/shot.wav'"},
      {R"({"type": "AudioSource", "clip": "Hiss"})",
       "component 'AudioSource': field 'clip': no sound is named 'Hiss'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    // Counted anew for each case, because they all share one world; a failed build must leave no
    // half-made object in it.
    size_t before = world.ObjectCount();
    std::string text = std::string(R"({"name": "R", "components": [)") + c.component + "]}";
    EXPECT_EQ(Build(text, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The message has to stay on one line, even when it quotes the input.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(world.ObjectCount(), before);
  }
}

}  // namespace
}  // namespace assets_test
