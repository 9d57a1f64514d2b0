#pragma once
// Plays named states, each a clip of authored tracks: keyed local position, rotation (Euler
// degrees), scale or blend-shape weight of an object of the tree, and named events at times.
// Triggers move between states along authored transitions; a state that ends can go on to a
// next state by itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;

enum class TrackProperty { LocalPosition, LocalEulerAngles, LocalScale, BlendShapeWeight };

template <>
struct EnumNames<TrackProperty> {
  static constexpr EnumName<TrackProperty> values[] = {
      {TrackProperty::LocalPosition, "LocalPosition"},
      {TrackProperty::LocalEulerAngles, "LocalEulerAngles"},
      {TrackProperty::LocalScale, "LocalScale"},
      {TrackProperty::BlendShapeWeight, "BlendShapeWeight"}};
};

struct AnimationKey {
  float time;
  Vector3 value;  // a blend-shape weight is in x

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("time", time);
    v("value", value);
  }
};

struct AnimationTrack {
  Handle<GameObject> target;  // null: the animator's own object
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // sorted by time

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("target", target);
    v("property", property);
    v("keys", keys);
  }

  // Linear between keys, held before the first and after the last.
  Vector3 Evaluate(float time) const;
};

struct AnimationEvent {
  float time;
  std::string name;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("time", time);
    v("name", name);
  }
};

struct AnimatorState {
  std::string name;
  float length = 0.0f;  // seconds; 0 for a state that only holds a pose
  bool loop = false;
  std::string next;  // entered when a non-looping state ends; empty: hold the last frame
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("length", length);
    v("loop", loop);
    v("next", next);
    v("tracks", tracks);
    v("events", events);
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string trigger;
  std::string to;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("from", from);
    v("trigger", trigger);
    v("to", to);
  }
};

class Animator final : public Component {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // entered on Start; the first state when empty
  float speed = 1.0f;
  // Called with an event's name when the playing state passes its time.
  std::function<void(const std::string&)> onEvent;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("states", states);
    v("transitions", transitions);
    v("defaultState", defaultState);
    v("speed", speed);
    if constexpr (std::is_same_v<Visitor, FieldReader>) CheckAuthoredValues();
  }

  AnimatorState& AddState(std::string name, float length = 0.0f, bool loop = false);

  // Enters a state from its start; an unknown name is ignored. Cross-fading switches at once:
  // the clips here are poses and short moves, not blended animations.
  void Play(const std::string& state);
  void CrossFade(const std::string& state, float /*fadeSeconds*/, int /*layer*/ = 0) {
    Play(state);
  }
  // Takes the first transition out of the current state (or from any state) for `trigger`;
  // a trigger no transition takes is kept until one does or it is reset.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);

  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
  float StateTime() const { return _time; }
  // Time through the state divided by its length (goes past 1 for loops).
  float NormalizedTime() const;

  void Start() override;
  void Update() override;

 private:
  // Keys out of time order, negative lengths and names of states that do not exist are errors.
  void CheckAuthoredValues() const;
  const AnimatorState* Find(const std::string& name) const;
  void Enter(const AnimatorState& state);
  bool TryPendingTriggers();
  void Apply(const AnimatorState& state, float time);

  int _current = -1;
  float _time = 0.0f;
  float _loopedTime = 0.0f;
  std::vector<std::string> _pendingTriggers;
};

}  // namespace engine
