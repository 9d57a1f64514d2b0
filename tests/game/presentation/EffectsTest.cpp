/*
 * Tests small visual helpers: the level progress bar, a list of tweens played as one sequence, a
 * scale punch on a hit, and even spacing of child objects. Each test sets authored fields on a
 * component, starts it, and runs frames at 60 a second to compare values at known moments. The
 * checks sit just before and just after a moment of change, so a wrong duration or order shows up.
 * The bar has its own fixture, because its image and text fields must be linked before it becomes
 * active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/CloseEffector.h"
#include "game/presentation/HitEffector.h"
#include "game/presentation/PositionPattern.h"
#include "game/presentation/ProgressSliderController.h"

using TolvekCore::Effects::CloseEffector;
using TolvekCore::Effects::Effect;
using TolvekCore::Effects::EffectType;
using TolvekCore::Effects::SequenceType;
using TolvekCore::Essential::ProgressSliderController;

namespace {

// Each frame gets empty input first, so frame counts turn directly into time: 6 frames are 0.1 s.
struct EffectsScene : ::testing::Test {
  engine::World world;
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.GetInput().BeginFrame({});
      world.RunFrame(1.0f / 60.0f);
    }
  }
};

struct Slider : EffectsScene {
  ProgressSliderController* slider = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::ui::Text* left = nullptr;
  engine::ui::Text* right = nullptr;

  void SetUp() override {
    engine::GameObject* root = world.CreateObject("Slider");
    // The root stays inactive while its components are added and linked. Activating it last lets
    // the controller begin with its fields set.
    root->SetActive(false);
    root->AddComponent<engine::ui::Canvas>();
    fill = world.CreateObject("Fill", &root->GetTransform())->AddComponent<engine::ui::Image>();
    left = world.CreateObject("Left", &root->GetTransform())->AddComponent<engine::ui::Text>();
    right = world.CreateObject("Right", &root->GetTransform())->AddComponent<engine::ui::Text>();
    slider = root->AddComponent<ProgressSliderController>();
    slider->progressFillImage = fill;
    slider->leftLevelTextField = left;
    slider->rightLevelTextField = right;
    slider->progressSliderRoot = root;
    root->SetActive(true);
    Frames(1);  // past its start, which shows the values it starts with
  }
};

// The fraction is (current - before) / (next - before), kept between 0 and 1: 125 between 100 and
// 200 gives 0.25, 250 gives 1 and 50 gives 0. Equal bounds would divide by zero, and they give 0
// instead.
TEST_F(Slider, TheFillIsWhereTheExperienceLiesBetweenTheTwoLevels) {
  struct Case {
    float before, next, current, fill;
  };
  for (Case c : {Case{100, 200, 250, 1}, Case{100, 200, 50, 0}, Case{100, 200, 125, 0.25f},
                 Case{100, 100, 150, 0}}) {
    slider->BeforeExp = c.before;
    slider->NextExp = c.next;
    slider->CurrentExp = c.current;
    // With false the bar takes its value at once, so no frames are needed before the check.
    slider->UpdateSlider(false);
    EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill) << c.current;
  }
  slider->BeforeLevel = 3;
  slider->NextLevel = 4;
  slider->UpdateSlider(false);
  EXPECT_EQ(left->text, "3");
  EXPECT_EQ(right->text, "4");
}

// The animation has three legs of 0.2 s: from 0.5 up to full, down to empty, then up to (125 -
// 100) / 100 = 0.25.
TEST_F(Slider, ANewLevelFillsTheBarEmptiesItAndFillsToTheNewFractionIn0_6Seconds) {
  slider->BeforeExp = 0;
  slider->NextExp = 100;
  slider->CurrentExp = 50;
  slider->UpdateSlider(false);
  ASSERT_FLOAT_EQ(fill->FillAmount(), 0.5f);
  slider->BeforeExp = 100;
  slider->NextExp = 200;
  slider->CurrentExp = 125;
  slider->UpdateSlider(true);
  std::vector<float> seen;
  // The value is stored after each frame, so seen[n] is the bar after n + 1 frames: seen[11] is
  // frame 12, at 0.2 s.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    seen.push_back(fill->FillAmount());
  }
  EXPECT_FLOAT_EQ(seen[11], 1.0f);     // 0.2 s: full
  EXPECT_NEAR(seen[23], 0.0f, 1e-5f);  // 0.4 s: empty
  EXPECT_LT(seen[34], 0.25f);          // still on the way at 0.58 s
  EXPECT_FLOAT_EQ(seen[35], 0.25f);    // 0.6 s: the new fraction
  EXPECT_FLOAT_EQ(seen.back(), 0.25f);
  slider->HideSlider();
  EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
}

TEST_F(Slider, ACollectedObjectFliesIntoTheBarAndIsDestroyed) {
  engine::GameObject* camera = world.CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>();
  // The handle turns false once the object is destroyed, so it can be tested after the flight,
  // when a plain pointer would dangle.
  engine::Handle<engine::GameObject> brick = world.CreateObject("Brick");
  brick->GetTransform().SetPosition({0, 0, 5});
  int arrived = 0;
  slider->StartRoutine(slider->GoToUI(brick, [&] { ++arrived; }));
  // The flight takes about half a second: the callback has not run after 29 frames and has run
  // once after 32. The object itself is gone a frame later.
  Frames(29);
  EXPECT_EQ(arrived, 0);
  Frames(3);
  EXPECT_EQ(arrived, 1);
  Frames(1);
  EXPECT_FALSE(brick);
}

TEST_F(EffectsScene, ACloseEffectorPlaysItsListAsOneSequenceAndCallsBackAtItsEnd) {
  engine::GameObject* door = world.CreateObject("Door");
  auto* effector = door->AddComponent<CloseEffector>();
  // The position starts the sequence, the scale is joined to it and runs beside it, and the
  // rotation is appended and waits for both. The whole takes 0.5 + 0.5 = 1 s.
  effector->effectList = {
      Effect{EffectType::Position,
             {0, 2, 0},
             0.5f,
             0.0f,
             engine::EaseType::Linear,
             SequenceType::Append},
      Effect{
          EffectType::Scale, {2, 2, 2}, 0.5f, 0.0f, engine::EaseType::Linear, SequenceType::Join},
      Effect{EffectType::Rotation,
             {0, 90, 0},
             0.5f,
             0.0f,
             engine::EaseType::Linear,
             SequenceType::Append}};
  int killed = 0;
  effector->Play([&] { ++killed; });
  // At 0.25 s the first half-second step is halfway: y is 1 of 2, and the scale is 1.5 on its way
  // from 1 to 2.
  Frames(15);
  EXPECT_NEAR(door->GetTransform().LocalPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(door->GetTransform().LocalScale().x, 1.5f, 1e-4f);   // joined: together
  EXPECT_NEAR(door->GetTransform().EulerAngles().y, 0.0f, 1e-4f);  // appended: after
  // This makes 58 frames, just short of 1 s. Two more reach 60, where the callback runs once.
  Frames(43);
  EXPECT_EQ(killed, 0);
  Frames(2);
  EXPECT_EQ(killed, 1);
  EXPECT_NEAR(door->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // A caller may be waiting for the callback to go on, so it must also come when playing is turned
  // off.
  effector->canPlay = false;
  door->GetTransform().SetLocalPosition({});
  effector->Play([&] { ++killed; });
  EXPECT_EQ(killed, 2);  // at once, and nothing plays
  Frames(10);
  EXPECT_EQ(door->GetTransform().LocalPosition(), engine::Vector3::Zero());
}

// The punch takes hitDuration to go up and the same again to come back: 6 frames from 2 to 2.2,
// then 6 frames to 2. Ending on the starting scale matters, as repeated hits would otherwise make
// the object grow.
TEST_F(EffectsScene, AHitPunchesTheScaleUpAndBackAndAPatternSpacesTheChildren) {
  engine::GameObject* obstacle = world.CreateObject("Obstacle");
  obstacle->GetTransform().SetLocalScale({2, 2, 2});
  auto* punch = obstacle->AddComponent<TolvekCore::Effects::HitEffector>();
  punch->hitDuration = 0.1f;
  punch->Play();
  Frames(6);
  EXPECT_NEAR(obstacle->GetTransform().LocalScale().x, 2.2f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(obstacle->GetTransform().LocalScale().x, 2.0f, 1e-4f);

  engine::GameObject* row = world.CreateObject("Row");
  for (int i = 0; i < 3; ++i) world.CreateObject("Child", &row->GetTransform());
  row->GetTransform().Children()[0]->SetPosition({1, 0, 0});
  auto* pattern = row->AddComponent<TolvekCore::Effects::PositionPattern>();
  pattern->offset = {0, 0, 2};
  // The first child stays where it is and the others are placed from it, one offset further each
  // time. The third lands at (1, 0, 0) + 2 * (0, 0, 2) = (1, 0, 4).
  pattern->Set();
  EXPECT_EQ(row->GetTransform().Children()[2]->Position(), engine::Vector3(1, 0, 4));
}

}  // namespace
