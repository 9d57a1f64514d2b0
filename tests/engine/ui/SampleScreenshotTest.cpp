// Canvases drawn off screen. The sample's panel: the button lies where the layout puts it, and a
// scripted tap on it changes the label, which a second picture shows. Shapes the screen pass
// has no primitive for (radial fills) and aligned text land on their pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "UIFixture.h"
#include "app/SampleScene.h"
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Image;

// Half the reference resolution: every layout rectangle halves on screen.
constexpr engine::Vector2Int kScreen{540, 960};
// The panel: 1000x320 units, its centre 290 units above the bottom of the 1920-unit canvas.
constexpr engine::ui::Rect kPanel{20, 735, 500, 160};
// The button: 420x110 units, its centre 72% across the panel and 75 units below its top.
constexpr engine::ui::Rect kButton{275, 745, 210, 55};
// The label: 440x100 units, its centre a quarter across the panel and 70 units below its top.
constexpr engine::ui::Rect kLabel{35, 745, 220, 50};

bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f &&
         std::fabs(a.b - b.b) < 0.03f;
}

// Pixels of the panel that differ between two pictures, inside and outside a rectangle (the
// scene behind the panel moves on its own).
struct Difference {
  int inside = 0;
  int outside = 0;
};
Difference Compare(const Image& a, const Image& b, const engine::ui::Rect& r) {
  Difference d;
  for (int y = static_cast<int>(kPanel.y); y < static_cast<int>(kPanel.y + kPanel.height); ++y) {
    for (int x = static_cast<int>(kPanel.x); x < static_cast<int>(kPanel.x + kPanel.width); ++x) {
      size_t i =
          (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
      bool same = a.rgba[i] == b.rgba[i] && a.rgba[i + 1] == b.rgba[i + 1] &&
                  a.rgba[i + 2] == b.rgba[i + 2];
      if (same) continue;
      (r.Contains({static_cast<float>(x), static_cast<float>(y)}) ? d.inside : d.outside) += 1;
    }
  }
  return d;
}

class OffscreenCanvas : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    platform = engine::EglOffscreenPlatform::Create(kScreen, &error);
    ASSERT_TRUE(platform) << error;
    auto renderer = engine::GlRenderer::Create(*platform, &error);
    ASSERT_TRUE(renderer) << error;
    world = std::make_unique<engine::World>();
    render = &world->AddSystem(std::make_unique<engine::RenderSystem>(*world, std::move(renderer)));
    loop = std::make_unique<engine::HostLoop>(*world, *platform);
  }

  void TearDown() override {
    loop.reset();
    world.reset();
    platform.reset();
  }

  Image Frame() {
    render->RequestCapture();
    loop->RunOneFrame();
    return render->CapturedImage();
  }

  std::unique_ptr<engine::EglOffscreenPlatform> platform;
  std::unique_ptr<engine::World> world;
  engine::RenderSystem* render = nullptr;
  std::unique_ptr<engine::HostLoop> loop;
};

class SampleScreenshot : public OffscreenCanvas {
 protected:
  void SetUp() override {
    OffscreenCanvas::SetUp();
    app::RegisterSampleScene(*world);
    ASSERT_TRUE(world->LoadSceneNow("Sample"));
  }

  engine::ui::Text& Label() {
    for (engine::Transform* root : world->Roots()) {
      if (root->GetGameObject().Name() != "Canvas") continue;
      return *root->Find("Panel/Label")->GetGameObject().GetComponent<engine::ui::Text>();
    }
    throw std::runtime_error("no canvas");
  }
};

TEST_F(SampleScreenshot, AScriptedTapOnTheButtonChangesTheLabel) {
  std::string error;
  std::optional<engine::InputScript> script = engine::InputScript::Parse(
      testing_support::Tap(kButton.Center().x, kButton.Center().y, 2), &error);
  ASSERT_TRUE(script) << error;
  platform->Frames().SetScript(std::move(*script));

  Image before = Frame();  // frame 0
  before.WritePng("sample_ui_before.png");
  const Color orange{0.96f, 0.55f, 0.15f, 1.0f};
  // Inside the button's corners (its caption sits in the middle) and just outside them.
  EXPECT_TRUE(Near(orange, before.PixelAt(278, 748)));
  EXPECT_TRUE(Near(orange, before.PixelAt(482, 797)));
  EXPECT_FALSE(Near(orange, before.PixelAt(272, 748)));
  EXPECT_FALSE(Near(orange, before.PixelAt(488, 797)));
  EXPECT_FALSE(Near(orange, before.PixelAt(278, 742)));
  EXPECT_FALSE(Near(orange, before.PixelAt(278, 803)));

  for (int frame = 1; frame < 5; ++frame) loop->RunOneFrame();  // the tap lands on frames 2, 3
  EXPECT_EQ("Taps: 1", Label().text);
  Image after = Frame();
  after.WritePng("sample_ui_after.png");

  Difference d = Compare(before, after, kLabel);
  EXPECT_GT(d.inside, 20);  // the new digit
  EXPECT_EQ(0, d.outside);  // and nothing else moved
}

using OffscreenShapes = OffscreenCanvas;

TEST_F(OffscreenShapes, RadialFillsAndAlignedTextLandOnTheirPixels) {
  engine::GameObject* canvas = world->CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto place = [&](const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* o = world->CreateObject(name, &canvas->GetTransform());
    o->AddComponent<engine::ui::RectTransform>()->Place({0, 0}, position, size, {0, 0});
    return o;
  };
  // A quarter of a 400x400-unit square (200x200 pixels at (50, 50)), clockwise from the top.
  auto* ring = place("Ring", {100, 100}, {400, 400})->AddComponent<engine::ui::Image>();
  ring->color = Color::Green();
  ring->fillMethod = engine::ui::FillMethod::Radial360;
  ring->SetFillAmount(0.25f);
  // Text in the lower right corner of a box 0..540 x 600..800 pixels.
  auto* text = place("Text", {0, 1200}, {1080, 400})->AddComponent<engine::ui::Text>();
  text->text = "Go";
  text->fontSize = 80.0f;
  text->alignment = engine::ui::TextAnchor::LowerRight;

  Image image = Frame();
  EXPECT_TRUE(Near(Color::Green(), image.PixelAt(200, 60)));  // top right quarter
  EXPECT_TRUE(Near(Color::Green(), image.PixelAt(240, 140)));
  EXPECT_FALSE(Near(Color::Green(), image.PixelAt(100, 60)));   // top left
  EXPECT_FALSE(Near(Color::Green(), image.PixelAt(200, 200)));  // bottom right
  int lit = 0;
  int litOutside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.PixelAt(x, y).r < 0.5f) continue;
      (x >= 440 && y >= 740 && y <= 800 ? lit : litOutside) += 1;
    }
  }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(0, litOutside);
}

}  // namespace
