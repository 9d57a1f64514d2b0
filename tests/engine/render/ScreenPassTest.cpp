/*
 * Draws rectangles, images and text through the screen pass and probes the pixels that come back.
 * Each test hands a Painting to the fixture's RenderSystem, calls Frame to run one world frame and
 * capture it, then takes the Painting out again. The tests share no state, because the fixture
 * builds a new platform, world and renderer for each one.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

class Painting final : public ScreenDrawer {
 public:
  // Must be set before the first frame, since calling an empty std::function throws.
  std::function<void(ScreenPainter&)> paint;
  void DrawScreen(ScreenPainter& painter) override { paint(painter); }
};

using ScreenPassTest = GlFixture;

TEST_F(ScreenPassTest, RectanglesLandOnTheirPixelsInPainterOrder) {
  Painting below, above;
  below.paint = [](ScreenPainter& p) { p.DrawRect({10, 20, 100, 50}, Color::Red()); };
  above.paint = [](ScreenPainter& p) {
    p.DrawRect({60, 20, 100, 50}, {0, 0, 1, 0.5f});  // half covers the red one
  };
  // Added in reverse on purpose: the order number decides who paints first, not the order of the
  // Add calls.
  render->Add(&above, 1);
  render->Add(&below, 0);
  const Image& image = Frame();
  ASSERT_EQ(image.width, kScreen.x);
  ASSERT_EQ(image.height, kScreen.y);
  EXPECT_TRUE(Near(image.PixelAt(0, 0), render->Settings().clearColor));
  EXPECT_TRUE(Near(image.PixelAt(15, 25), Color::Red()));  // y counts from the top
  // x = 80 lies in both rectangles (10 to 110 and 60 to 160), so half blue over red leaves half of
  // each.
  EXPECT_TRUE(Near(image.PixelAt(80, 40), {0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(image.PixelAt(140, 40), {0, 0, 0.5f, 1}));
  // The rectangles end at y = 20 + 50 = 70.
  EXPECT_TRUE(Near(image.PixelAt(15, 75), Color::Black()));
  // The painters are locals and go out of scope before TearDown destroys the world that was given
  // their addresses.
  render->Remove(&above);
  render->Remove(&below);
}

TEST_F(ScreenPassTest, ImagesSampleTheirTextureAndTextCoversItsBox) {
  Font* font = Font::Default();
  ASSERT_TRUE(font);
  auto green = Texture::Solid(Color::Green());
  Painting painting;
  Vector2 textSize = font->Measure("HELLO", 40.0f);
  painting.paint = [&](ScreenPainter& p) {
    p.DrawImage({0, 300, 50, 50}, *green);
    p.DrawText(*font, "HELLO", {135, 100}, 40.0f, Color::White(), TextAlign::Center);
  };
  render->Add(&painting, 0);
  const Image& image = Frame();
  EXPECT_TRUE(Near(image.PixelAt(25, 325), Color::Green()));
  int lit = 0, outside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The green image has no red, so only the white text passes this threshold.
      if (image.PixelAt(x, y).r < 0.5f) continue;
      // Centred text reaches half its width to either side of x = 135; one pixel of slack on each
      // side allows for filtering.
      bool inBox = x >= 135 - textSize.x / 2 - 1 && x <= 135 + textSize.x / 2 + 1 && y >= 100 &&
                   y <= 100 + textSize.y;
      (inBox ? lit : outside) += 1;
    }
  }
  EXPECT_GT(lit, 200);
  EXPECT_EQ(outside, 0);
  render->Remove(&painting);
}

TEST_F(ScreenPassTest, FramesAreIdenticalRunToRun) {
  Painting painting;
  painting.paint = [](ScreenPainter& p) {
    p.DrawText(*Font::Default(), "42", {10, 10}, 64.0f, Color::Yellow());
  };
  render->Add(&painting, 0);
  // Frame returns a reference, so the first picture is copied before the second is drawn.
  Image first = Frame();
  EXPECT_EQ(first.rgba, Frame().rgba);
  render->Remove(&painting);
}

}  // namespace
}  // namespace engine::testing
