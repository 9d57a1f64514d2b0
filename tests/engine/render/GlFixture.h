#pragma once
// A world drawn through the off-screen GL backend, for tests that check pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/platform/HostLoop.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine::testing {

class GlFixture : public ::testing::Test {
 protected:
  static constexpr Vector2Int kScreen{270, 480};

  void SetUp() override {
    std::string error;
    platform = EglOffscreenPlatform::Create(kScreen, &error);
    ASSERT_TRUE(platform) << error;
    auto renderer = GlRenderer::Create(*platform, &error);
    ASSERT_TRUE(renderer) << error;
    world = std::make_unique<World>();
    render = &world->AddSystem(std::make_unique<RenderSystem>(*world, std::move(renderer)));
    loop = std::make_unique<HostLoop>(*world, *platform);
  }

  void TearDown() override {
    loop.reset();
    world.reset();
    platform.reset();
  }

  // Runs one frame and reads it back.
  const Image& Frame() {
    render->RequestCapture();
    loop->RunOneFrame();
    return render->CapturedImage();
  }

  std::unique_ptr<EglOffscreenPlatform> platform;
  std::unique_ptr<World> world;
  RenderSystem* render = nullptr;
  std::unique_ptr<HostLoop> loop;
};

// Colours as bytes compare exactly; a tolerance absorbs blending and filtering.
inline bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace engine::testing
