// Runs under a virtual display (ctest wraps it in xvfb-run); skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SampleCheck.h"
#include "engine/platform/GlfwPlatform.h"
#include "engine/platform/HostLoop.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

TEST(DesktopSampleTest, WindowShowsTheSampleAtItsPortraitSize) {
  // Skipped, not failed, since a window cannot be opened without a display.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string error;
  // Declared before the world and so destroyed after it: the renderer held by the world is created
  // on this platform and must not outlive it.
  auto platform = GlfwPlatform::Create(GlfwPlatform::kDefaultWindow, "test", &error);
  ASSERT_TRUE(platform) << error;
  EXPECT_EQ(platform->ScreenSize(), GlfwPlatform::kDefaultWindow);
  World world;
  auto& render =
      world.AddSystem(std::make_unique<RenderSystem>(world, GlRenderer::Create(*platform, &error)));
  app::RegisterSampleScene(world);
  ASSERT_TRUE(world.LoadSceneNow("Sample"));
  HostLoop loop(world, *platform);
  loop.Run(9);
  // Requested between frames, so that the tenth frame is the one captured.
  render.RequestCapture();
  loop.RunOneFrame();
  // Compared with the framebuffer, as its size in pixels can differ from the window's on a scaled
  // display.
  EXPECT_EQ(render.CapturedImage().width, platform->FramebufferSize().x);
  ExpectSamplePicture(render.CapturedImage());
}

}  // namespace
}  // namespace engine::testing
