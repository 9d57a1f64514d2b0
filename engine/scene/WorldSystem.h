#pragma once
// An engine service that the frame loop drives at fixed points of each frame (physics, tweens,
// rendering). Systems run in the order they were added.
namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // One physics step: integrate, then deliver trigger and collision callbacks.
  virtual void PhysicsStep(float /*stepSeconds*/) {}
  // The tween phase: after routines, before late ticks.
  virtual void Animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  virtual void Render() {}
  // The scene is about to be replaced.
  virtual void SceneUnloading() {}
};

}  // namespace engine
