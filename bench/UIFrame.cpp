// One frame of a busy canvas: the pointer pressing, dragging and releasing over buttons and a
// slider, the hit tests that go with it, and the draw list built as the screen pass would,
// beside its floor (the same rectangles, hit tests, fills and draw items in a plain loop); and a
// frame that fires one-shot sounds on the null audio device, beside the same frame without them.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "WorldFrames.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SynthSounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr int kRows = 40;  // a button, its caption and a progress bar each: 120 graphics

engine::GameObject* Element(engine::World& world, engine::GameObject* parent, engine::Vector2 pos,
                            engine::Vector2 size) {
  engine::GameObject* o = world.CreateObject("e", &parent->GetTransform());
  o->AddComponent<engine::ui::RectTransform>()->Place({0, 0}, pos, size, {0, 0});
  return o;
}

// Tap a button, then drag the slider across, over and over.
using engine::InputEventType;
const std::array<engine::InputEvent, 6> kPointerCycle = {{
    {0, InputEventType::Down, 200, 460, 0, engine::Key::Unknown},
    {0, InputEventType::Up, 200, 460, 0, engine::Key::Unknown},
    {0, InputEventType::Down, 100, 1880, 0, engine::Key::Unknown},
    {0, InputEventType::Move, 500, 1880, 0, engine::Key::Unknown},
    {0, InputEventType::Move, 900, 1880, 0, engine::Key::Unknown},
    {0, InputEventType::Up, 900, 1880, 0, engine::Key::Unknown},
}};

struct CanvasScene {
  engine::World world;
  engine::ui::UISystem* ui = nullptr;
  size_t next = 0;
  int clicks = 0;
};

bench::Frame MakeCanvasFrame() {
  auto scene = std::make_shared<CanvasScene>();
  engine::World& world = scene->world;
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  for (int row = 0; row < kRows; ++row) {
    float y = static_cast<float>(row) * 45.0f;
    engine::GameObject* button = Element(world, canvas, {40, y}, {400, 40});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>()->OnClick.Add(
        [clicks = &scene->clicks] { ++*clicks; });
    world.CreateObject("caption", &button->GetTransform())->AddComponent<engine::ui::Text>()->text =
        "Upgrade";
    auto* bar = Element(world, canvas, {500, y}, {500, 40})->AddComponent<engine::ui::Image>();
    bar->fillMethod = engine::ui::FillMethod::Radial360;
    bar->SetFillAmount(0.6f);
  }
  engine::GameObject* sliderObject = Element(world, canvas, {40, 1850}, {1000, 60});
  sliderObject->AddComponent<engine::ui::Image>();
  sliderObject->AddComponent<engine::ui::Slider>();
  scene->ui = &engine::ui::UISystem::GetOrAdd(world);
  return bench::WorldFrame(scene, world, [](CanvasScene& s) {
    // The screen pass would paint the list of the frame before.
    benchmark::DoNotOptimize(s.ui->BuildDrawList().Items().size());
    s.world.GetInput().BeginFrame({&kPointerCycle[s.next], 1});
    s.next = (s.next + 1) % kPointerCycle.size();
  });
}

// The canvas's arithmetic on plain records: each graphic's screen rectangle from its parent's,
// the pointer's hit test on a press or release, and the draw items with their fills.
struct PlainGraphic {
  int parent;  // index of the parent graphic, or -1 under the canvas
  engine::ui::Rect local;
  engine::ui::FillSettings fill;
  std::string_view text;
  engine::ui::Rect screen;
};

struct PlainCanvas {
  std::vector<PlainGraphic> graphics;
  engine::ui::DrawList list;
  size_t next = 0;
  int hits = 0;

  int Add(int parent, engine::ui::Rect local, engine::ui::FillSettings fill = {},
          std::string_view text = {}) {
    graphics.push_back({parent, local, fill, text, {}});
    return static_cast<int>(graphics.size()) - 1;
  }

  void Frame() {
    list.Clear();
    for (PlainGraphic& g : graphics) {
      const engine::ui::Rect& origin =
          g.parent < 0 ? engine::ui::Rect{} : graphics[static_cast<size_t>(g.parent)].screen;
      g.screen = {origin.x + g.local.x, origin.y + g.local.y, g.local.width, g.local.height};
      engine::ui::DrawItem item;
      item.rect = g.screen;
      if (!g.text.empty()) {
        item.kind = engine::ui::DrawKind::Text;
        item.text = g.text;
      } else {
        const engine::ui::FillShape shape = engine::ui::ComputeFill(g.screen, g.fill);
        item.rect = shape.rect;
        if (shape.kind == engine::ui::FillShape::Kind::Polygon) {
          item.kind = engine::ui::DrawKind::Polygon;
          item.points = shape.points;
          item.pointCount = shape.pointCount;
        }
      }
      list.Add(item);
    }
    const engine::InputEvent& event = kPointerCycle[next];
    next = (next + 1) % kPointerCycle.size();
    if (event.type == InputEventType::Move) return;
    for (const PlainGraphic& g : graphics) hits += g.screen.Contains({event.x, event.y}) ? 1 : 0;
  }
};

bench::Frame MakeCanvasFloor() {
  auto canvas = std::make_shared<PlainCanvas>();
  for (int row = 0; row < kRows; ++row) {
    float y = static_cast<float>(row) * 45.0f;
    int button = canvas->Add(-1, {40, y, 400, 40});
    canvas->Add(button, {0, 0, 400, 40}, {}, "Upgrade");
    canvas->Add(-1, {500, y, 500, 40}, {engine::ui::FillMethod::Radial360, {}, true, 0.6f});
  }
  canvas->Add(-1, {40, 1850, 1000, 60});
  return [canvas] {
    canvas->Frame();
    benchmark::DoNotOptimize(canvas->hits);
  };
}

void BM_CanvasFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"graphic", kRows * 3 + 1}, MakeCanvasFrame, MakeCanvasFloor);
}

struct SpeakerScene {
  engine::World world;
  engine::AudioSource* source = nullptr;
  engine::AudioClipRef hit = engine::MakeSound(engine::SynthSound::Hit);
  engine::AudioClipRef coin = engine::MakeSound(engine::SynthSound::Coin);
  int shot = 0;
};

// A frame that starts a one-shot sound beside the same world's frame without it.
bench::Frame MakeSpeakerFrame(bool play) {
  auto scene = std::make_shared<SpeakerScene>();
  scene->world.AddSystem(
      std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
  scene->source = scene->world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  return bench::WorldFrame(scene, scene->world, [play](SpeakerScene& s) {
    if (!play) return;
    s.source->PlayOneShot(++s.shot % 2 ? s.hit : s.coin);
    s.source->SetPitch(1.0f + 0.05f * static_cast<float>(s.shot % 10));
  });
}

void BM_OneShotsPerFrame(benchmark::State& state) {
  bench::MeasureBesideFloor(
      state, {"shot", 1}, [] { return MakeSpeakerFrame(true); },
      [] { return MakeSpeakerFrame(false); });
}

}  // namespace

BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneShotsPerFrame)->Unit(benchmark::kMicrosecond);
