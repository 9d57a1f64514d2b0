// The motion components authored in templates: their fields load (mechanics' choices by name),
// run, dump back and copy with references into the copy; bad names fail with the loader's message.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ObjectCopy.h"
#include "engine/assets/ObjectDump.h"
#include "engine/assets/Template.h"
#include "engine/authoring/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/motion/AnimationMechanics.h"
#include "game/motion/AuthoredTypes.h"
#include "game/motion/Mover.h"
#include "game/motion/Rotator.h"
#include "game/motion/TargetFollower.h"
#include "tests/support/TempFolder.h"

namespace motiontest {
namespace {

using engine::GameObject;
using engine::Json;
using engine::Vector3;
using namespace TolvekCore::CoreMechanics;

// The fields are written out in full because the dump is compared with this text. References are
// paths from the prop's root, such as "Fan/Blade". The components differ in update and init type,
// so one run covers normal, late and fixed updates and starting on awake, start and enable.
const char* kProp = R"({"name": "Prop", "components": [
  {"type": "Mover", "enabled": true, "updateType": "Normal", "initType": "Awake",
   "manageType": "Self", "target": null, "coreEaseType": "Linear",
   "vectors": [[0.0, 0.0, 2.0]], "moveSpeed": 4.0, "repeatType": "Once", "repeatCount": 1}],
  "children": [
    {"name": "Fan", "components": [
      {"type": "Rotator", "enabled": true, "updateType": "Late", "initType": "Start",
       "manageType": "Self", "target": {"ref": "Fan/Blade"}, "coreEaseType": "OutQuad",
       "axis": [0.0, 0.0, 1.0], "rotateAngle": 90.0},
      {"type": "AnimationScaler", "enabled": true, "updateType": "Fixed", "initType": "Enable",
       "manageType": "Self", "animationStepDataList": [
         {"localTarget": [2.0, 2.0, 2.0], "duration": 0.5, "delay": 0.0, "coreEase": "InOutSine"}],
       "target": null},
      {"type": "AutoBasicRotation", "enabled": true, "rotateVector": [0.0, 30.0, 0.0],
       "rotateSpace": "World"}],
     "children": [{"name": "Blade"}]},
    {"name": "Shadow", "components": [
      {"type": "TargetFollower", "enabled": true, "target": {"ref": "Fan"}, "updateType": "Late",
       "keepOffset": true, "followX": true, "followY": false, "followZ": true}]}]})";

// Builds objects from template text through a real file and the asset library. The world is
// declared after the folder and so is destroyed before it.
class MotionAuthoring : public ::testing::Test {
 protected:
  // The types must be registered before a template is loaded, since components and their choices
  // are looked up by name.
  MotionAuthoring() {
    engine::RegisterEngineTypes();
    RegisterMotionTypes();
  }

  // Writes the text to the same file each time and loads it with a new library, so no template
  // kept from an earlier call can be returned. The result is null if either loading or
  // instantiating fails, and both report through the same error string.
  GameObject* Build(const std::string& text, std::string* error = nullptr) {
    folder.Write("templates/t.json", text);
    engine::AssetLibrary library(folder.Path());
    auto source = library.LoadTemplate("templates/t.json", error);
    return source ? engine::Instantiate(*source, world, nullptr, error) : nullptr;
  }
  // The path is relative to the root and may go down several levels. The child must exist, because
  // the result of Find is dereferenced directly.
  static GameObject& Child(GameObject& root, const char* path) {
    return root.GetTransform().Find(path)->GetGameObject();
  }

  testing_support::TempFolder folder;
  engine::World world;
};

TEST_F(MotionAuthoring, AuthoredMechanicsRunAsAuthoredDumpBackAndCopy) {
  std::string error;
  GameObject* root = Build(kProp, &error);
  ASSERT_NE(root, nullptr) << error;
  // The dump, taken before anything ran, holds every authored value (an empty target stays
  // empty until the mechanic wakes, and the mover has woken: its target is its own object).
  Json authored = Json::parse(kProp);
  Json dumped = engine::Dump(*root);
  const Json& rotator = dumped["children"][0]["components"][0];
  // Goes through the authored keys only, so the dump may hold further ones. The follower below is
  // compared as a whole component and may not.
  for (const auto& [key, value] : authored["children"][0]["components"][0].items()) {
    EXPECT_EQ(rotator[key], value) << key;
  }
  EXPECT_EQ(dumped["children"][0]["components"][1]["animationStepDataList"],
            authored["children"][0]["components"][1]["animationStepDataList"]);
  EXPECT_EQ(dumped["children"][1]["components"][0], authored["children"][1]["components"][0]);

  auto* mover = root->GetComponent<Mover>();
  EXPECT_EQ(mover->repeatType, RepeatType::Once);
  EXPECT_EQ(mover->Target(), &root->GetTransform());
  // One second of frames is enough for all three: the mover needs 0.5 s, the scaler 0.5 s, and the
  // rotator turns its 90 degrees in 1 s. A frame turns the blade by 1.5 degrees, so the tolerance
  // of 2 allows for one frame more or less.
  for (int i = 0; i < 60; ++i) world.RunFrame(1.0f / 60.0f);
  // 2 units at 4 a second, once: there after half a second, and it stays.
  EXPECT_NEAR(root->GetTransform().Position().z, 2.0f, 1e-3f);
  GameObject& blade = Child(*root, "Fan/Blade");
  EXPECT_NEAR(blade.GetTransform().LocalEulerAngles().z, 90.0f, 2.0f);
  EXPECT_NEAR(Child(*root, "Fan").GetTransform().LocalScale().x, 2.0f, 0.1f);

  // Copies the live object after it has run, not the template, so its components already hold
  // resolved targets. Each reference inside the prop must come out pointing at the copy's own
  // child; otherwise the copy would turn or follow parts of the original.
  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(Child(*copy, "Fan").GetComponent<Rotator>()->target.Get(), &Child(*copy, "Fan/Blade"));
  EXPECT_EQ(
      Child(*copy, "Shadow").GetComponent<TolvekCore::Helpers::TargetFollower>()->target.Get(),
      &Child(*copy, "Fan"));
  // The mover's target was authored empty and filled with its own object on waking. The copy has
  // to point at itself in the same way.
  EXPECT_EQ(copy->GetComponent<Mover>()->Target(), &copy->GetTransform());
  // The copy runs on its own, once: its rotator turns its blade 90 degrees a second, not twice
  // that through the copied driver as well.
  GameObject& copiedBlade = Child(*copy, "Fan/Blade");
  // The angle is read, not assumed to be zero, because the original blade had already turned when
  // it was copied. Half a second adds 30 times 1.5, or 45 degrees; from about 90 that stays well
  // below the wrap at 360.
  float before = copiedBlade.GetTransform().LocalEulerAngles().z;
  for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60.0f);
  EXPECT_NEAR(copiedBlade.GetTransform().LocalEulerAngles().z, before + 45.0f, 1.0f);
}

TEST_F(MotionAuthoring, UnknownNamesFailWithTheLoadersMessage) {
  struct Case {
    const char* component;
    const char* message;
  };
  // The first case holds the message from the file name down to the field, the others just its
  // end. The third shows that a field inside a list is named with its index. In the last, "Self"
  // is a valid manageType but no rotateSpace: names are checked against the choices of their own
  // field.
  const Case cases[] = {
      {R"({"type": "Mover", "repeatType": "Twice"})",
       "templates/t.json: object 'R': component 'Mover': field 'repeatType': unknown name 'Twice'"},
      {R"({"type": "Rotator", "updateType": "Sometimes"})",
       "field 'updateType': unknown name 'Sometimes'"},
      {R"({"type": "AnimationMover", "animationStepDataList": [{"coreEase": "Wobbly"}]})",
       "field 'animationStepDataList[0].coreEase': unknown name 'Wobbly'"},
      {R"({"type": "AutoBasicRotation", "rotateSpace": "Self"})",
       "field 'rotateSpace': unknown name 'Self'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    // The object is named R because the first message quotes that name.
    std::string text = std::string(R"({"name": "R", "components": [)") + c.component + "]}";
    // A bad name must fail the whole build: null comes back, not an object with the field left at
    // its default.
    EXPECT_EQ(Build(text, &error), nullptr);
    // Searches for the message as a part of the error, so the cases may leave out the leading
    // file, object and component.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace motiontest
