#pragma once
// An engine service that the frame loop drives at fixed points of each frame (physics, tweens,
// rendering). Systems run in the order they were added.
namespace engine {

class Input;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // The frame's input has been handed in; runs before the physics steps and frame ticks, so
  // what it reacts to (a button click, say) is seen by every tick of the same frame.
  virtual void ProcessInput(const Input& /*input*/) {}
  // One physics step: integrate, then deliver trigger and collision callbacks.
  virtual void PhysicsStep(float /*stepSeconds*/) {}
  // The tween phase: after routines, before late ticks.
  virtual void Animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  virtual void Render() {}
  // The scene is about to be replaced.
  virtual void SceneUnloading() {}
};

}  // namespace engine
