#pragma once
// Handles to tweens, delayed calls and sequences run by the TweenSystem.
//
//   Tween t = Tweens().LocalMove(transform, Vector3::Zero(), 0.5f)
//                 .SetEase(EaseType::InBack)
//                 .OnComplete([this] { Land(); });
//   ...
//   t.Kill();  // safe on a finished, killed or empty handle
//
// A handle is weak: once its tween has finished or been killed the handle reads inactive and every
// operation on it does nothing. Options are meant to be set right after creation, before the
// first frame runs the tween.
#include <cstdint>

#include "engine/math/Easing.h"
#include "engine/scene/Handle.h"
#include "engine/tween/InlineCallback.h"

namespace engine {

class Object;
class TweenSystem;
namespace detail {
struct TweenRecord;
}

enum class LoopType : uint8_t {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // every other loop runs back, along the same curve reversed
  Incremental,  // every loop starts where the previous one ended
};

using TweenCallback = InlineCallback<void()>;

// What every handle can do: query and control.
class TweenRef {
 public:
  TweenRef() = default;

  // Alive: not yet finished and not killed.
  bool IsActive() const;
  // Alive, not paused and not finished.
  bool IsPlaying() const;
  // Without completion only the kill callback runs; with completion the tween first jumps to its
  // end (end values written, every callback on the way fired), then the kill callback runs.
  void Kill(bool complete = false);
  // Jumps to the end, then dies as a finished tween does. An endless tween ends its current loop.
  void Complete();
  void Pause();
  void Play();
  // Seconds of one loop, or of every loop (infinity when endless); the start delay is not counted.
  float Duration(bool includeLoops = true) const;

  bool operator==(const TweenRef&) const = default;

 protected:
  friend class TweenSystem;
  friend class Sequence;
  enum class Hook : uint8_t { Start, Update, Complete, Kill };

  TweenRef(TweenSystem* system, uint32_t id, uint32_t generation)
      : _system(system), _id(id), _generation(generation) {}

  void ApplyDelay(float seconds);
  void ApplyEase(EaseType ease, float overshootOrAmplitude, float period);
  void ApplyLoops(int loops, LoopType type);
  void ApplyUnscaled(bool unscaled);
  void ApplyTarget(Handle<Object> target);
  void ApplyHook(Hook hook, TweenCallback callback);

  TweenSystem* _system = nullptr;
  uint32_t _id = 0;
  uint32_t _generation = 0;
};

// The options every tween and sequence takes; each returns the handle for chaining.
template <typename Self>
class TweenOptions : public TweenRef {
 public:
  // Seconds before the tween starts (taking its start values), once, before the first loop.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // The overshoot of the back curves, the amplitude of the elastic curves or the number of flashes;
  // the period of the elastic curves or the weighting of the flashes (Easing.h).
  Self& SetEase(EaseType ease, float overshootOrAmplitude = Easing::DefaultOvershootOrAmplitude,
                float period = Easing::DefaultPeriod) {
    ApplyEase(ease, overshootOrAmplitude, period);
    return self();
  }
  // -1 loops forever (inside a sequence, endless counts as one loop).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return self();
  }
  // Runs on the unscaled clock: a time scale of 0 does not stop it.
  Self& SetUnscaled(bool unscaled = true) {
    ApplyUnscaled(unscaled);
    return self();
  }
  // The tween dies, without completing, once its target is destroyed; transform tweens target
  // their object already.
  Self& SetTarget(Handle<Object> target) {
    ApplyTarget(target);
    return self();
  }
  Self& OnStart(TweenCallback callback) {
    ApplyHook(Hook::Start, std::move(callback));
    return self();
  }
  Self& OnUpdate(TweenCallback callback) {
    ApplyHook(Hook::Update, std::move(callback));
    return self();
  }
  Self& OnComplete(TweenCallback callback) {
    ApplyHook(Hook::Complete, std::move(callback));
    return self();
  }
  // Runs when the tween dies for any reason, after completion when it finishes.
  Self& OnKill(TweenCallback callback) {
    ApplyHook(Hook::Kill, std::move(callback));
    return self();
  }

 protected:
  using TweenRef::TweenRef;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenOptions<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenSystem;
  using TweenOptions::TweenOptions;
};

// A timeline of tweens, delayed calls, intervals and callbacks, itself run as one tween. A tween
// added to a sequence is driven by it from then on and dies with it. Items crossed in one large
// frame are all finished with their end values and their callbacks fire in time order.
class Sequence final : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const TweenRef& tween);
  // Starting together with the tween added last.
  Sequence& Join(const TweenRef& tween);
  Sequence& Insert(float atSeconds, const TweenRef& tween);
  // At the start, moving everything else later by its length.
  Sequence& Prepend(const TweenRef& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atSeconds, TweenCallback callback);

 private:
  friend class TweenSystem;
  using TweenOptions::TweenOptions;
  detail::TweenRecord* Self() const;
  // Alive, of the same system, and not yet in a sequence.
  bool CanTake(const TweenRef& tween) const;
};

}  // namespace engine
