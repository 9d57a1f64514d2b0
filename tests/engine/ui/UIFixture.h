#pragma once
// A world with one canvas on a headless platform of a chosen screen size, and helpers that add
// elements and play input scripts through the real host loop.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace testing_support {

class UIWorld {
 public:
  explicit UIWorld(engine::Vector2Int screen = {1080, 1920})
      : platform(screen), loop(world, platform) {
    world.GetInput().SetScreenSize(screen);
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  }

  engine::ui::UISystem& UI() { return engine::ui::UISystem::GetOrAdd(world); }

  // A plain image placed by one anchor point, under `parent` (the canvas unless given).
  engine::ui::Image* AddImage(const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject* object =
        world.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
    object->AddComponent<engine::ui::RectTransform>()->Place(anchor, position, size);
    return object->AddComponent<engine::ui::Image>();
  }

  engine::ui::Button* AddButton(const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size,
                                engine::GameObject* parent = nullptr) {
    engine::ui::Image* image = AddImage(name, anchor, position, size, parent);
    return image->GetGameObject().AddComponent<engine::ui::Button>();
  }

  // Plays the script from the next frame on: its frame 0 is the next frame run.
  void Play(const std::string& scriptText, int frames) {
    std::string error;
    std::optional<engine::InputScript> parsed = engine::InputScript::Parse(scriptText, &error);
    ASSERT_TRUE(parsed) << error;
    engine::InputScript shifted;
    for (engine::InputEvent e : parsed->Events()) {
      e.frame += loop.FramesRun();
      shifted.Add(e);
    }
    platform.SetScript(std::move(shifted));
    loop.Run(loop.FramesRun() + frames);
  }

  engine::World world;
  engine::NullPlatform platform;
  engine::HostLoop loop;
  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

// A down at (x, y) on frame `frame` and an up there on the next frame.
inline std::string Tap(float x, float y, int frame = 0) {
  auto line = [](int f, const char* type, float px, float py) {
    return "{\"frame\": " + std::to_string(f) + ", \"type\": \"" + type +
           "\", \"x\": " + std::to_string(px) + ", \"y\": " + std::to_string(py) + "}\n";
  };
  return line(frame, "down", x, y) + line(frame + 1, "up", x, y);
}

}  // namespace testing_support
