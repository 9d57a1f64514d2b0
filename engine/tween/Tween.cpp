/*
 * Turns calls on a handle into edits of the record it names. Each operation resolves the id and
 * generation through the system, so an empty or stale handle changes nothing and queries on it
 * answer false or zero. Sequence calls also track the timeline's end and the start of the last
 * tween placed, and leave the placing to TweenSystem::AddItem. Order matters there: an item's
 * times are copied when it is added, so its delay and loops must be set before that.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::RecordState;
using detail::TweenKind;
using detail::TweenRecord;

bool TweenRef::IsActive() const {
  return _system && _system->IsAlive(_id, _generation);
}

bool TweenRef::IsPlaying() const {
  const TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr;
  // A finished tween can still be alive, for example while its own OnComplete runs or while it
  // waits inside a running sequence.
  return r && !r->paused && !r->completed;
}

void TweenRef::Kill(bool complete) {
  if (_system) _system->Kill(_id, _generation, complete);
}

void TweenRef::Complete() {
  if (_system) _system->Complete(_id, _generation);
}

void TweenRef::Pause() {
  // Animate skips a paused tween before adding to its elapsed time, so Play resumes from the same
  // point.
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) r->paused = true;
}

void TweenRef::Play() {
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) r->paused = false;
}

float TweenRef::Duration(bool includeLoops) const {
  const TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr;
  if (!r) return 0.0f;
  if (!includeLoops) return static_cast<float>(r->duration);
  if (r->loops < 0) return std::numeric_limits<float>::infinity();
  // Three loops of 0.5 s give 1.5. A delayed call gives 0, because its wait is kept as the delay.
  return static_cast<float>(r->duration * r->loops);
}

void TweenRef::ApplyDelay(float seconds) {
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) {
    r->delay = std::max(0.0, static_cast<double>(seconds));
  }
}

void TweenRef::ApplyEase(EaseType ease, float overshootOrAmplitude, float period) {
  // Tested before the handle is resolved, so a bad ease throws even on an empty handle.
  if (!Easing::IsValid(ease)) {
    throw std::out_of_range("unknown ease type " + std::to_string(static_cast<int>(ease)));
  }
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) {
    r->ease = ease;
    r->overshoot = overshootOrAmplitude;
    r->period = period;
  }
}

void TweenRef::ApplyLoops(int loops, LoopType type) {
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) {
    const bool inSequence = r->parent != detail::kNoRecord;
    // A timeline needs a finite length, so endless becomes one loop there. Elsewhere -3 is stored
    // as -1, and 0 as 1.
    r->loops = loops < 0 ? (inSequence ? 1 : -1) : std::max(1, loops);
    r->loopType = type;
  }
}

void TweenRef::ApplyUnscaled(bool unscaled) {
  if (TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr) {
    r->unscaled = unscaled;
  }
}

void TweenRef::ApplyTarget(Handle<Object> target) {
  TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr;
  // A transform tween keeps its object as target: that is what keeps its transform valid.
  if (!r || r->transform) return;
  r->target = target;
  // Advance kills a tween that has this flag but no live target, so an empty handle must clear it.
  r->hasTarget = static_cast<bool>(target);
}

void TweenRef::ApplyHook(Hook hook, TweenCallback callback) {
  TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr;
  if (!r) return;
  // The shift below needs both enums in the same order: Hook::Complete is 2, and 1 << 2 is
  // kOnComplete, 4.
  static_assert(detail::kOnStart == 1u << static_cast<unsigned>(Hook::Start) &&
                detail::kOnUpdate == 1u << static_cast<unsigned>(Hook::Update) &&
                detail::kOnComplete == 1u << static_cast<unsigned>(Hook::Complete) &&
                detail::kOnKill == 1u << static_cast<unsigned>(Hook::Kill));
  const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(hook));
  // The bit alone decides whether a hook is called, so an empty callback must clear it. It is
  // worked out before the switch moves the callback away.
  r->hooks =
      callback ? static_cast<uint8_t>(r->hooks | bit) : static_cast<uint8_t>(r->hooks & ~bit);
  switch (hook) {
    case Hook::Start:
      r->onStart = std::move(callback);
      break;
    case Hook::Update:
      r->onUpdate = std::move(callback);
      break;
    case Hook::Complete:
      r->onComplete = std::move(callback);
      break;
    case Hook::Kill:
      r->onKill = std::move(callback);
      break;
  }
}

// ---- sequences ------------------------------------------------------------------------------

TweenRecord* Sequence::Self() const {
  TweenRecord* r = _system ? _system->Resolve(_id, _generation) : nullptr;
  return r && r->kind == TweenKind::Sequence ? r : nullptr;
}

bool Sequence::CanTake(const TweenRef& tween) const {
  // Callers check Self() first, which also proves _system non-null for the Resolve below.
  if (tween._system != _system || tween._id == _id) return false;
  const TweenRecord* item = _system->Resolve(tween._id, tween._generation);
  return item && item->parent == detail::kNoRecord;
}

Sequence& Sequence::Append(const TweenRef& tween) {
  if (TweenRecord* s = Self(); s && CanTake(tween)) {
    // Saved before AddItem lengthens the timeline. After a 1 s tween, a 0.5 s one starts at 1 and
    // ends at 1.5, and a following Join starts at 1 as well.
    s->joinStart = s->duration;
    _system->AddItem(_id, tween._id, s->joinStart);
  }
  return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
  if (TweenRecord* s = Self(); s && CanTake(tween)) _system->AddItem(_id, tween._id, s->joinStart);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenRef& tween) {
  if (TweenRecord* s = Self(); s && CanTake(tween)) {
    s->joinStart = std::max(0.0, static_cast<double>(atSeconds));
    _system->AddItem(_id, tween._id, s->joinStart);
  }
  return *this;
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
  if (TweenRecord* s = Self(); s && CanTake(tween)) {
    const double length = TweenSystem::Length(*_system->Resolve(tween._id, tween._generation));
    // Walk reads all three times, so they shift together; an equal shift keeps the items sorted by
    // start.
    for (detail::TimelineItem& item : s->items) {
      item.start += length;
      item.delayEnd += length;
      item.end += length;
    }
    s->duration += length;
    s->joinStart = 0.0;
    _system->AddItem(_id, tween._id, 0.0);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // No item stands for the gap. After a 1 s tween and a 0.5 s interval, Append starts at 1.5 but
  // Join still at 0.
  if (TweenRecord* s = Self()) s->duration += std::max(0.0, static_cast<double>(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (TweenRecord* s = Self()) InsertCallback(static_cast<float>(s->duration), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  if (!Self()) return *this;
  // A callback is an item of zero length. The join point stays, so a later Join still pairs with
  // the last tween.
  const Tween call = _system->DelayedCall(0.0f, std::move(callback));
  _system->AddItem(_id, call._id, std::max(0.0, static_cast<double>(atSeconds)));
  return *this;
}

}  // namespace engine
