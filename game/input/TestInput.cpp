/*
 * Moves its own object to the world point under the finger whenever the input manager reports a
 * touch in progress. Awake looks up the manager and camera that the later calls use, and a missing
 * one simply leaves the object still.
 */
#include "game/input/TestInput.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/input/InputManager.h"

namespace TolvekCore::InputSystem {

void TestInput::Awake() {
  _inputManager = GetWorld().FindFirstObjectOfType<Managers::InputManager>();
  _mainCamera = engine::Camera::Main();
}

void TestInput::OnEnable() {
  if (_inputManager) _inputManager->OnPerformingTouch.Add(this, &TestInput::MoveWithInput);
}

// The listener goes with the component, not only with the manager's own disabling.
void TestInput::OnDisable() {
  if (_inputManager) _inputManager->OnPerformingTouch.Remove(this, &TestInput::MoveWithInput);
}

void TestInput::MoveWithInput(const TouchEventArgs& args) {
  if (!_mainCamera) return;
  // Distance from the camera to the z = 0 plane for a camera looking along +z: at z = -10 the
  // depth is 10.
  const float depth = -_mainCamera->GetTransform().Position().z;
  const engine::Vector3 world =
      _mainCamera->ScreenToWorldPoint({args.Position.x, args.Position.y, depth});
  engine::Transform& own = GetTransform();
  own.SetPosition({world.x, world.y, own.Position().z});
}

}  // namespace TolvekCore::InputSystem
