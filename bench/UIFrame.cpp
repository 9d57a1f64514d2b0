// One frame of a busy canvas: the pointer pressing, dragging and releasing over buttons and a
// slider, the hit tests that go with it, and the draw list built as the screen pass would; and
// a frame that fires one-shot sounds on the null audio device.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "WorldFrames.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SynthSounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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

void BM_CanvasFrame(benchmark::State& state) {
  engine::World world;
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  int clicks = 0;
  for (int row = 0; row < kRows; ++row) {
    float y = static_cast<float>(row) * 45.0f;
    engine::GameObject* button = Element(world, canvas, {40, y}, {400, 40});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>()->OnClick.Add([&clicks] { ++clicks; });
    world.CreateObject("caption", &button->GetTransform())->AddComponent<engine::ui::Text>()->text =
        "Upgrade";
    auto* bar = Element(world, canvas, {500, y}, {500, 40})->AddComponent<engine::ui::Image>();
    bar->fillMethod = engine::ui::FillMethod::Radial360;
    bar->SetFillAmount(0.6f);
  }
  engine::GameObject* sliderObject = Element(world, canvas, {40, 1850}, {1000, 60});
  sliderObject->AddComponent<engine::ui::Image>();
  sliderObject->AddComponent<engine::ui::Slider>();
  engine::ui::UISystem& ui = engine::ui::UISystem::GetOrAdd(world);

  // Tap a button, then drag the slider across, over and over.
  using engine::InputEventType;
  const std::array<engine::InputEvent, 6> cycle = {{
      {0, InputEventType::Down, 200, 460, 0, engine::Key::Unknown},
      {0, InputEventType::Up, 200, 460, 0, engine::Key::Unknown},
      {0, InputEventType::Down, 100, 1880, 0, engine::Key::Unknown},
      {0, InputEventType::Move, 500, 1880, 0, engine::Key::Unknown},
      {0, InputEventType::Move, 900, 1880, 0, engine::Key::Unknown},
      {0, InputEventType::Up, 900, 1880, 0, engine::Key::Unknown},
  }};
  size_t next = 0;
  bench::MeasureWorldFrames(state, world, kRows * 3 + 1, "ns_per_graphic", [&] {
    // The screen pass would paint the list of the frame before.
    benchmark::DoNotOptimize(ui.BuildDrawList().Items().size());
    world.GetInput().BeginFrame({&cycle[next], 1});
    next = (next + 1) % cycle.size();
  });
  state.counters["clicks"] = clicks;
}

void BM_OneShotsPerFrame(benchmark::State& state) {
  engine::World world;
  world.AddSystem(
      std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
  auto* source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  engine::AudioClipRef hit = engine::MakeSound(engine::SynthSound::Hit);
  engine::AudioClipRef coin = engine::MakeSound(engine::SynthSound::Coin);
  int shot = 0;
  bench::MeasureWorldFrames(state, world, 1, "ns_per_shot", [&] {
    source->PlayOneShot(++shot % 2 ? hit : coin);
    source->SetPitch(1.0f + 0.05f * static_cast<float>(shot % 10));
  });
}

}  // namespace

BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneShotsPerFrame)->Unit(benchmark::kMicrosecond);
