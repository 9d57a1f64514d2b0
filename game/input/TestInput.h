#pragma once
// An authoring aid: its object follows the finger across the screen (x and y, own z kept), through
// the main camera.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/input/TouchEventArgs.h"

namespace engine {
class Camera;
}
namespace TolvekCore::Managers {
class InputManager;
}

namespace TolvekCore::InputSystem {

class TestInput : public engine::Component {
 public:
  template <typename Visitor>
  void Fields(Visitor& /*v*/) {}

  void MoveWithInput(const TouchEventArgs& args);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<Managers::InputManager> _inputManager;
  engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace TolvekCore::InputSystem
