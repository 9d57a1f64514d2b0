/*
 * Tests a screen cover that fades in and out through an image and a canvas group, and a loading
 * label that cycles through text patterns. A fade toggles: the first covers, the next uncovers and
 * disables the image. The tests advance the world frame by frame and look at alpha, the fading
 * flag and the image's state in between.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Fader.h"
#include "game/flow/LoadingScreenAnimation.h"

using TolvekCore::Utility::Fader;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Cover : ::testing::Test {
  engine::World world;
  engine::ui::Image* image = nullptr;
  Fader* fader = nullptr;

  void SetUp() override {
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = world.CreateObject("Cover");
    image = object->AddComponent<engine::ui::Image>();
    // A start alpha other than 0 or 1 shows that the fader itself resets it to 0 during set-up.
    object->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.7f;
    fader = object->AddComponent<Fader>();
  }
  void Run(float seconds) {
    // Steps whole frames, so the simulated time can run slightly past the requested seconds; the
    // checks leave room for that.
    for (float t = 0.0f; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }
};

TEST_F(Cover, StartsUncoveredAndASecondFadeWhileMovingIsIgnored) {
  EXPECT_EQ(fader->Alpha(), 0.0f);
  fader->Fade();
  Run(0.1f);
  // Arrives mid-fade. Had it been accepted, the cover would turn back instead of reaching 1.
  fader->Fade();
  EXPECT_TRUE(fader->IsFadeIn());
  Run(0.5f);
  EXPECT_FLOAT_EQ(fader->Alpha(), 1.0f);
  EXPECT_FALSE(fader->IsFading());
  EXPECT_TRUE(image->Enabled());
}

TEST_F(Cover, SecondFadeUncoversAndHidesTheImage) {
  fader->Fade();
  Run(0.6f);
  fader->Fade();
  // Stops partway through the uncovering, where alpha must lie strictly between the two ends.
  Run(0.25f);
  EXPECT_GT(fader->Alpha(), 0.0f);
  EXPECT_LT(fader->Alpha(), 1.0f);
  Run(0.35f);
  EXPECT_FLOAT_EQ(fader->Alpha(), 0.0f);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(Cover, AFadeCutShortByKillingEveryTweenLandsWhereItWasGoing) {
  // The first pass cuts short a covering fade, the second the uncovering one that follows from it.
  for (bool covering : {true, false}) {
    fader->Fade();
    Run(0.1f);
    engine::TweenSystem::Current().KillAll(false);  // what a level load does
    EXPECT_FALSE(fader->IsFading());
    // KillAll(false) does not complete tweens, so the fader has to set its end value and image
    // state when its tween is killed.
    EXPECT_EQ(fader->Alpha(), covering ? 1.0f : 0.0f);
    EXPECT_EQ(image->Enabled(), covering);
  }
}

TEST_F(Cover, FadeInOutCoversWaitsAndUncovers) {
  fader->waitDuration = 0.2f;
  fader->FadeInOut();
  // By 0.55 s the cover is full and the wait has begun or is about to; 0.7 s more covers the rest
  // of the 0.2 s wait and the fade out.
  Run(0.55f);
  EXPECT_FLOAT_EQ(fader->Alpha(), 1.0f);
  Run(0.7f);
  EXPECT_FLOAT_EQ(fader->Alpha(), 0.0f);
  EXPECT_FALSE(image->Enabled());
}

TEST(FaderSetUp, MissingPartsFailWithTheirTexts) {
  engine::World world;
  auto creationError = [&](bool withImage) {
    engine::GameObject* object = world.CreateObject("Cover");
    // Adding components to an inactive object delays their set-up, so the error is thrown by
    // SetActive(true), inside the try.
    object->SetActive(false);
    if (withImage) object->AddComponent<engine::ui::Image>();
    object->AddComponent<Fader>();
    try {
      object->SetActive(true);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The image is looked for before the canvas group, so with both absent only the image is
  // reported.
  EXPECT_EQ(creationError(false), "FadeImg not found! From Fader!");
  EXPECT_EQ(creationError(true), "CanvasGroup not found! From Fader!");
}

TEST(LoadingScreenAnimation, AlternatesItsPatternsStartingWithTheSecond) {
  engine::World world;
  engine::GameObject* object = world.CreateObject("Loading");
  auto* label = object->AddComponent<engine::ui::Text>();
  auto* animation =
      object->AddComponent<TolvekCore::LoadingScreenSystems::LoadingScreenAnimation>();
  animation->loadingText = label;
  animation->stringPatternList = {"a", "b"};
  std::vector<std::string> shown;
  for (int frame = 0; frame < 80; ++frame) {
    world.RunFrame(kFrame);
    // Keeps a text only when it differs from the last one, which reduces 80 frames to the sequence
    // of changes.
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "b", "a", "b", "a"}));
}

}  // namespace
