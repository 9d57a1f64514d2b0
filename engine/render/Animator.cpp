/*
 * Runs a state machine over keyed tracks and writes the sampled values to transforms and blend
 * shapes. Play, triggers and the move to a next state all end in Enter, which resets the clocks
 * and applies the first frame. Each Update tries waiting triggers, advances time, fires the events
 * passed, poses the objects and only then follows the next state. The current state is held as an
 * index into states, so adding states at the end is harmless but removing or reordering them
 * changes what it means.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Vector3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return Vector3::Zero();
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after the time closes the segment. With keys at 1 and 3, time 1.5 gives
    // (1.5 - 1) / 2 = 0.25 of the way. Two keys at the same time have no span, so the later value
    // is used instead of dividing by zero.
    if (time <= keys[i].time) {
      const AnimationKey& a = keys[i - 1];
      const AnimationKey& b = keys[i];
      float span = b.time - a.time;
      return Vector3::Lerp(a.value, b.value, span > 0.0f ? (time - a.time) / span : 1.0f);
    }
  }
  return keys.back().value;
}

AnimatorState& Animator::AddState(std::string name, float length, bool loop) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  states.push_back(std::move(state));
  // The reference lasts only until the vector next grows, so fill in one state before adding
  // another.
  return states.back();
}

void Animator::CheckAuthoredValues() const {
  // An empty name passes here because it has a meaning of its own for next, from and defaultState.
  // A transition's target has no such meaning, so it is also checked for being empty.
  auto known = [this](const std::string& name) { return name.empty() || Find(name) != nullptr; };
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& state = states[i];
    std::string at = "states[" + std::to_string(i) + "]";
    // Written as a negated comparison so that NaN is rejected too; the key order test below does
    // the same.
    if (!(state.length >= 0.0f)) throw FieldError(at + ".length", "must not be negative");
    if (!known(state.next))
      throw FieldError(at + ".next", "there is no state '" + state.next + "'");
    for (size_t k = 0; k < state.tracks.size(); ++k) {
      const std::vector<AnimationKey>& keys = state.tracks[k].keys;
      for (size_t j = 1; j < keys.size(); ++j) {
        if (!(keys[j].time >= keys[j - 1].time)) {
          throw FieldError(
              at + ".tracks[" + std::to_string(k) + "].keys[" + std::to_string(j) + "].time",
              "keys must be in time order");
        }
      }
    }
  }
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    std::string at = "transitions[" + std::to_string(i) + "]";
    if (!known(t.from)) throw FieldError(at + ".from", "there is no state '" + t.from + "'");
    if (t.to.empty() || !Find(t.to))
      throw FieldError(at + ".to", "there is no state '" + t.to + "'");
  }
  if (!known(defaultState))
    throw FieldError("defaultState", "there is no state '" + defaultState + "'");
}

const AnimatorState* Animator::Find(const std::string& name) const {
  for (const AnimatorState& s : states) {
    // With duplicate names the first state wins.
    if (s.name == name) return &s;
  }
  return nullptr;
}

const std::string& Animator::CurrentStateName() const {
  // A static empty string gives the returned reference something to refer to when no state is
  // playing.
  static const std::string none;
  return _current >= 0 ? states[static_cast<size_t>(_current)].name : none;
}

float Animator::NormalizedTime() const {
  if (_current < 0) return 0.0f;
  float length = states[static_cast<size_t>(_current)].length;
  // A state without length reports 1, as if finished.
  return length > 0.0f ? _loopedTime / length : 1.0f;
}

void Animator::Enter(const AnimatorState& state) {
  // The state must be an element of states, not a copy, because its index comes from pointer
  // subtraction.
  _current = static_cast<int>(&state - states.data());
  _time = 0.0f;
  _loopedTime = 0.0f;
  Apply(state, 0.0f);
}

void Animator::Play(const std::string& name) {
  if (const AnimatorState* state = Find(name)) Enter(*state);
}

bool Animator::TryPendingTriggers() {
  // Older triggers are tried first, and for each one the transitions in authored order. At most
  // one is taken per call: the trigger is used up, and returning at once ends the loop over the
  // list just changed. Those left wait for a later call, when another state may accept them.
  for (size_t i = 0; i < _pendingTriggers.size(); ++i) {
    for (const AnimatorTransition& t : transitions) {
      if (t.trigger != _pendingTriggers[i]) continue;
      if (!t.from.empty() && t.from != CurrentStateName()) continue;
      const AnimatorState* target = Find(t.to);
      if (!target) continue;
      _pendingTriggers.erase(_pendingTriggers.begin() + static_cast<ptrdiff_t>(i));
      Enter(*target);
      return true;
    }
  }
  return false;
}

void Animator::SetTrigger(const std::string& trigger) {
  // A trigger already waiting is not added twice, so setting it repeatedly causes one transition
  // at most.
  if (std::find(_pendingTriggers.begin(), _pendingTriggers.end(), trigger) ==
      _pendingTriggers.end()) {
    _pendingTriggers.push_back(trigger);
  }
  TryPendingTriggers();
}

void Animator::ResetTrigger(const std::string& trigger) {
  _pendingTriggers.erase(std::remove(_pendingTriggers.begin(), _pendingTriggers.end(), trigger),
                         _pendingTriggers.end());
}

void Animator::Apply(const AnimatorState& state, float time) {
  for (const AnimationTrack& track : state.tracks) {
    GameObject* target = track.target ? track.target.Get() : &GetGameObject();
    if (!target || track.keys.empty()) continue;
    Vector3 v = track.Evaluate(time);
    Transform& t = target->GetTransform();
    switch (track.property) {
      case TrackProperty::LocalPosition:
        t.SetLocalPosition(v);
        break;
      case TrackProperty::LocalEulerAngles:
        t.SetLocalEulerAngles(v);
        break;
      case TrackProperty::LocalScale:
        t.SetLocalScale(v);
        break;
      case TrackProperty::BlendShapeWeight:
        // Only blend shape 0 is driven, and an object without a MeshRenderer is skipped.
        if (auto* renderer = target->GetComponent<MeshRenderer>())
          renderer->SetBlendShapeWeight(0, v.x);
        break;
    }
  }
}

void Animator::Start() {
  // A state entered before Start, by Play or by a trigger, is kept rather than replaced by the
  // default.
  if (_current >= 0 || states.empty()) return;
  const AnimatorState* first = Find(defaultState);
  Enter(first ? *first : states.front());
}

void Animator::Update() {
  if (_current < 0) return;
  // Triggers go first, so a state entered here also receives this frame's time. The state pointer
  // is taken afterwards for the same reason.
  TryPendingTriggers();
  const AnimatorState* state = &states[static_cast<size_t>(_current)];
  float previous = _loopedTime;
  float dt = GetWorld().GetClock().DeltaTime() * speed;
  _time += dt;
  _loopedTime += dt;
  bool wrapped = false;
  if (state->length > 0.0f && _loopedTime >= state->length) {
    if (state->loop) {
      // In a loop of length 2, going from 1.9 by 0.3 reaches 2.2 and wraps to 0.2. Events after
      // 1.9 or up to 0.2 then count as passed.
      _loopedTime = std::fmod(_loopedTime, state->length);
      wrapped = true;
    } else {
      // Holding the time at the length makes the next frame's previous time equal to it, so events
      // at the end do not fire again.
      _loopedTime = state->length;
    }
  }
  // Events passed this frame, including those past the end before a loop wrapped round.
  const int current = _current;
  for (const AnimationEvent& e : state->events) {
    bool passed = wrapped ? (e.time > previous || e.time <= _loopedTime)
                          : (e.time > previous && e.time <= _loopedTime);
    if (passed && onEvent) onEvent(e.name);
    // Enter has already posed the new state, and going on would overwrite that pose with the old
    // state's.
    if (_current != current) return;  // a listener changed the state
  }
  Apply(*state, _loopedTime);
  // A state of zero length does not move on by itself; it holds its pose until Play or a trigger
  // changes it.
  if (!state->loop && state->length > 0.0f && _loopedTime >= state->length &&
      !state->next.empty()) {
    Play(state->next);
  }
}

}  // namespace engine
