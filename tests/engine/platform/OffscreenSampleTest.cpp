/*
 * Draws the sample scene without a window, checks the captured picture and checks that two
 * separate runs give identical pixels. Both tests go through RenderSample, which builds a new
 * platform and world per call, so no state carries over between the runs.
 */
#include <gtest/gtest.h>

#include "SampleCheck.h"
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/platform/HostLoop.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

Image RenderSample(int frames) {
  std::string error;
  auto platform = EglOffscreenPlatform::Create({540, 960}, &error);
  EXPECT_TRUE(platform) << error;
  // The failure is already recorded; a function that returns a value cannot use ASSERT_TRUE, so it
  // leaves by hand.
  if (!platform) return {};
  World world;
  auto& render =
      world.AddSystem(std::make_unique<RenderSystem>(world, GlRenderer::Create(*platform, &error)));
  app::RegisterSampleScene(world);
  EXPECT_TRUE(world.LoadSceneNow("Sample"));
  HostLoop loop(world, *platform);
  // Leaves one frame to run after the capture request.
  loop.Run(frames - 1);
  render.RequestCapture();
  loop.RunOneFrame();
  return render.CapturedImage();
}

TEST(OffscreenSampleTest, ShowsSkyRoadAndTitle) {
  Image image = RenderSample(30);
  ExpectSamplePicture(image);
  if (const char* out = std::getenv("SWERVESHOT_SAMPLE_PNG")) {
    EXPECT_TRUE(image.WritePng(out));
  }
}

TEST(OffscreenSampleTest, SameFrameSamePixels) {
  EXPECT_EQ(RenderSample(3).rgba, RenderSample(3).rgba);
}

}  // namespace
}  // namespace engine::testing
