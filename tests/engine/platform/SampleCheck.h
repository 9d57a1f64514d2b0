#pragma once
// What a picture of the sample scene must show, whichever backend drew it.
#include <gtest/gtest.h>

#include "app/SampleScene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"

namespace engine::testing {

inline void ExpectSamplePicture(const Image& image) {
  ASSERT_GT(image.width, 0);
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  auto at = [&](float fx, float fy) {
    return image.PixelAt(static_cast<int>(fx * w), static_cast<int>(fy * h));
  };
  // The sky behind everything is the fog's colour.
  Color sky = RenderSettings{}.fogColor;
  Color corner = at(0.01f, 0.01f);
  EXPECT_NEAR(corner.r, sky.r, 0.02f);
  EXPECT_NEAR(corner.g, sky.g, 0.02f);
  EXPECT_NEAR(corner.b, sky.b, 0.02f);
  // The road fills the bottom of the picture, left of the runner: violet, lit.
  Color road = at(0.28f, 0.97f);
  EXPECT_GT(road.b, road.r);
  EXPECT_GT(road.r, road.g);
  EXPECT_GT(road.b, 0.5f);
  // The title's white letters lie in their band and nowhere above it.
  auto whiteIn = [&](float top, float bottom) {
    int count = 0;
    for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y) {
      for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
        Color c = image.PixelAt(x, y);
        if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++count;
      }
    }
    return count;
  };
  const float top = app::sample::kTitleTop, height = app::sample::kTitleHeight * 1.2f;
  EXPECT_GT(whiteIn(top, top + height), image.width / 4);
  EXPECT_EQ(whiteIn(0.0f, top - 0.005f), 0);
}

}  // namespace engine::testing
