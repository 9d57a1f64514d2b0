// Authored content drawn off screen and probed pixel by pixel: a textured, tinted sprite, a
// world fill image at half, a mesh with two material slots and orthographic views.
#include <gtest/gtest.h>

#include <string>

#include "GlFixture.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/authoring/EngineTypes.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class AuthoredPicture : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    RegisterEngineTypes();
    world->GetInput().SetScreenSize(kScreen);
    folder.Write("materials/red.json", R"({"type": "Material", "color": "#ff0000", "lit": false,
                                           "fogged": false})");
    folder.Write("materials/blue.json", R"({"type": "Material", "color": "#0000ff", "lit": false,
                                            "fogged": false})");
    folder.Write("materials/white.json", R"({"type": "Material", "lit": false, "fogged": false})");
  }

  // An orthographic camera 5 units high each way above and below its centre, on a black
  // background, then the authored children.
  void Build(const std::string& children,
             const std::string& cameraTransform = R"({"position": [0, 0, -10]})") {
    std::string text = R"({"name": "Scene", "children": [
      {"name": "Camera", "transform": )" +
                       cameraTransform + R"(, "components": [
        {"type": "Camera", "orthographic": true, "orthographicSize": 5,
         "backgroundColor": [0, 0, 0, 1]}]}, )" +
                       children + "]}";
    folder.Write("templates/t.json", text);
    AssetLibrary library(folder.Path());
    std::string error;
    auto source = library.LoadTemplate("templates/t.json", &error);
    ASSERT_TRUE(source) << error;
    ASSERT_TRUE(Instantiate(*source, *world, nullptr, &error)) << error;
  }

  void Save(const Image& image, const char* name) {
    image.WritePng(std::string(name) + ".png");  // beside the test, for a look when one fails
  }

  testing_support::TempFolder folder;
};

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Pixels across the 270-pixel screen: half the width is 5 * 270 / 480 world units.
int ScreenX(float worldX) {
  return static_cast<int>(135.0f + worldX / (5.0f * 270.0f / 480.0f) * 135.0f);
}

TEST_F(AuthoredPicture, ASpriteShowsItsUvRectangleTintedByItsColour) {
  // A 2x2 checker, red top left; the uv rectangle shows its left column only, stretched over
  // the whole screen, and the tint halves the red.
  Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Picture", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": [0.5, 1, 1, 1], "uvRect": [0, 0, 0.5, 1],
       "sprite": {"procedural": "Checker", "size": 4, "cells": 2, "colorA": "#ff0000",
                  "colorB": "#0000ff"}}]}]})");
  const Image& frame = Frame();
  Save(frame, "authored_sprite");
  EXPECT_TRUE(Near(frame.PixelAt(200, 100), {0.5f, 0, 0, 1})) << Describe(frame.PixelAt(200, 100));
  EXPECT_TRUE(Near(frame.PixelAt(60, 100), {0.5f, 0, 0, 1}));
  EXPECT_TRUE(Near(frame.PixelAt(200, 400), {0, 0, 1, 1})) << Describe(frame.PixelAt(200, 400));
}

TEST_F(AuthoredPicture, AWorldFillImageAtHalfShowsItsLeftHalf) {
  Build(R"({"name": "Gauge", "components": [
    {"type": "WorldImage", "size": [4, 2], "color": "#00ff00", "fillMethod": "Horizontal",
     "fillAmount": 0.5}]})");
  const Image& frame = Frame();
  Save(frame, "authored_world_fill");
  EXPECT_TRUE(Near(frame.PixelAt(ScreenX(-1.5f), 240), Color::Green()));
  EXPECT_TRUE(Near(frame.PixelAt(ScreenX(-0.2f), 240), Color::Green()));
  EXPECT_TRUE(Near(frame.PixelAt(ScreenX(0.2f), 240), Color::Black()));
  EXPECT_TRUE(Near(frame.PixelAt(ScreenX(1.5f), 240), Color::Black()));
  EXPECT_TRUE(Near(frame.PixelAt(ScreenX(-1.0f), 240 - 70), Color::Black()));  // above it
}

TEST_F(AuthoredPicture, EachMaterialSlotOfAMeshDrawsWithItsOwnMaterial) {
  // A slab extruded along +z: its top (slot 0) red, its front cap (slot 1) blue, seen from in
  // front and above.
  Build(R"({"name": "Slab", "components": [
    {"type": "MeshRenderer", "materials": ["materials/red.json", "materials/blue.json"],
     "mesh": {"builder": "Extrusion", "profile": [[-2, -1], [-2, 1], [2, 1], [2, -1]],
              "length": 4, "closed": true}}]})",
        R"({"position": [0, 10, -10], "rotation": [45, 0, 0]})");
  const Image& frame = Frame();
  Save(frame, "authored_two_materials");
  EXPECT_TRUE(Near(frame.PixelAt(135, 130), Color::Red())) << Describe(frame.PixelAt(135, 130));
  EXPECT_TRUE(Near(frame.PixelAt(135, 240), Color::Blue())) << Describe(frame.PixelAt(135, 240));
}

TEST_F(AuthoredPicture, AnOrthographicViewDrawsNearAndFarAlike) {
  Build(R"({"name": "Near", "transform": {"position": [-1.5, 0, 0]}, "components": [
    {"type": "MeshRenderer", "mesh": {"primitive": "Box", "size": [1, 1, 1]},
     "materials": ["materials/white.json"]}]},
    {"name": "Far", "transform": {"position": [1.5, 0, 60]}, "components": [
    {"type": "MeshRenderer", "mesh": {"primitive": "Box", "size": [1, 1, 1]},
     "materials": ["materials/white.json"]}]})");
  const Image& frame = Frame();
  Save(frame, "authored_orthographic");
  auto widthAt = [&](int from, int to) {
    int lit = 0;
    for (int x = from; x < to; ++x) lit += frame.PixelAt(x, 240).r > 0.5f ? 1 : 0;
    return lit;
  };
  int nearWidth = widthAt(0, 135), farWidth = widthAt(135, 270);
  EXPECT_NEAR(nearWidth, 135.0f / (5.0f * 270.0f / 480.0f), 2.0f);  // one unit wide
  EXPECT_EQ(nearWidth, farWidth);
}

}  // namespace
}  // namespace engine::testing
