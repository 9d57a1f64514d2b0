/*
 * Runs tweens out of pooled records that handles name by id and generation. Creating one takes a
 * record from a pool and lists it in _active. Each frame Animate adds time to the records outside
 * sequences, and Advance turns that time into a loop and a local time, then writes a value or
 * walks a sequence's timeline, which calls Advance again for its items. Callbacks may create or
 * kill tweens in the middle of this, so liveness is checked again after them, and dead records
 * keep their contents until the outermost BusyScope closes.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

using detail::kNoRecord;
using detail::RecordState;
using detail::TimelineItem;
using detail::TweenKind;
using detail::TweenValue;

namespace {

// Rounding slack when comparing accumulated frame times with durations and start times.
constexpr double kTimeSlack = 1e-6;
// Timeline entries each pooled sequence holds without allocating.
constexpr size_t kItemsPerSequence = 16;

// The last world looked up and its system, so repeated lookups for one world skip the search.
// Neither pointer is owned.
struct CachedSystem {
  World* world = nullptr;
  TweenSystem* system = nullptr;
};
CachedSystem g_cached;

TweenValue FromVector(Vector3 v) {
  return {{v.x, v.y, v.z, 0.0f}};
}
// A single-axis move writes its axis only, so the others follow whatever else moves them.
Vector3 OnAxis(int axis, Vector3 current, const TweenValue& v) {
  if (axis == 0) current.x = v.v[0];
  if (axis == 1) current.y = v.v[1];
  if (axis == 2) current.z = v.v[2];
  return current;
}

Vector3 ToVector(const TweenValue& v) {
  return {v.v[0], v.v[1], v.v[2]};
}

bool IsRotation(TweenKind kind) {
  return kind == TweenKind::Rotate || kind == TweenKind::LocalRotate;
}

// CaptureStart dereferences the transform of every kind accepted here, so a new kind that has none
// must be excluded.
bool IsTransformKind(TweenKind kind) {
  return kind != TweenKind::Value && kind != TweenKind::Call && kind != TweenKind::Sequence;
}

}  // namespace

// ---- pools ----------------------------------------------------------------------------------

void TweenSystem::Pool::Reserve(int count) {
  // Grows by whole blocks, each a separate array, so records stay where they are. Callers rely on
  // this: they hold a Record& while callbacks create more tweens.
  while (Capacity() < count) {
    const auto base = static_cast<uint32_t>(Capacity());
    _blocks.push_back(std::make_unique<Record[]>(kBlock));
    if (_tag == kSequenceTag) {
      for (uint32_t i = 0; i < kBlock; ++i) _blocks.back()[i].items.reserve(kItemsPerSequence);
    }
    // Room for every id at once, so handing records back does not allocate.
    _free.reserve(static_cast<size_t>(Capacity()));
    // Lowest ids on top, so records are handed out in order.
    for (uint32_t i = kBlock; i-- > 0;) _free.push_back((base + i) | _tag);
  }
}

uint32_t TweenSystem::Pool::Allocate() {
  // One more than the capacity is enough to make Reserve add a block.
  if (_free.empty()) Reserve(Capacity() + 1);
  const uint32_t id = _free.back();
  _free.pop_back();
  return id;
}

void TweenSystem::Pool::Free(uint32_t id) {
  _free.push_back(id);
}

TweenSystem::BusyScope::~BusyScope() {
  // Scopes nest: Animate opens one, and a callback that calls Kill opens another. Only the last to
  // close releases records, so a callback that kills its own tween is not destroyed while it is
  // still running, and references further up the stack can still be tested.
  if (--_system._busy > 0) return;
  // Index loop: releasing never adds to the list, but keep it robust to that anyway.
  for (size_t i = 0; i < _system._pendingRelease.size(); ++i) {
    _system.Release(_system._pendingRelease[i]);
  }
  _system._pendingRelease.clear();
}

// ---- set-up ---------------------------------------------------------------------------------

TweenSystem::TweenSystem(int tweenCapacity, int sequenceCapacity) {
  SetCapacity(tweenCapacity, sequenceCapacity);
}

TweenSystem::~TweenSystem() {
  // A later world could be created at the same address, and the cache would then answer with a
  // destroyed system.
  if (g_cached.system == this) g_cached = {};
}

TweenSystem& TweenSystem::GetOrAdd(World& world) {
  if (g_cached.world == &world) return *g_cached.system;
  TweenSystem* system = world.GetSystem<TweenSystem>();
  if (!system) system = &world.AddSystem(std::make_unique<TweenSystem>());
  g_cached = {&world, system};
  return *system;
}

TweenSystem& TweenSystem::Current() {
  return GetOrAdd(World::Current());
}

void TweenSystem::SetCapacity(int tweens, int sequences) {
  _tweens.Reserve(tweens);
  _sequences.Reserve(sequences);
  // Room for one entry per record. Killing and creating between two frames can leave stale entries
  // beside new ones, and then _active grows beyond this.
  const auto total = static_cast<size_t>(TweenCapacity() + SequenceCapacity());
  _active.reserve(total);
  _pendingRelease.reserve(total);
}

TweenSystem::Record* TweenSystem::Resolve(uint32_t id, uint32_t generation) {
  Record& r = Get(id);
  // Release raises the generation, so a handle to an earlier use of this slot fails the first
  // test. The second rejects a record that was killed but is still waiting for release.
  return r.generation == generation && r.state == RecordState::Alive ? &r : nullptr;
}

// ---- creation -------------------------------------------------------------------------------

uint32_t TweenSystem::NewRecord(TweenKind kind, float duration) {
  const uint32_t id = kind == TweenKind::Sequence ? _sequences.Allocate() : _tweens.Allocate();
  Record& r = Get(id);
  // Release has put the other fields back to their defaults, so only what differs is set here.
  r.state = RecordState::Alive;
  r.kind = kind;
  r.duration = std::max(0.0, static_cast<double>(duration));
  // A sequence keeps its items' timing unless given an ease of its own.
  if (kind == TweenKind::Sequence) r.ease = EaseType::Linear;
  // Tweens meant for a sequence are listed too, as they exist before they are added. Animate
  // passes over them once they have a parent and drops them in its sweep.
  _active.push_back({id, r.generation});
  return id;
}

Tween TweenSystem::MakeTween(uint32_t id) {
  return Tween(this, id, Get(id).generation);
}

Tween TweenSystem::NewValueTween(const TweenValue& from, const TweenValue& to, uint8_t components,
                                 float duration, detail::TweenSetter setter) {
  const uint32_t id = NewRecord(TweenKind::Value, duration);
  Record& r = Get(id);
  r.from = from;
  r.to = to;
  r.components = components;
  r.setter = std::move(setter);
  return MakeTween(id);
}

Tween TweenSystem::To(float from, float to, float duration, InlineCallback<void(float)> setter) {
  detail::TweenSetter wrapped;
  // An empty setter must stay unwrapped: the wrapper would test as set, and Apply would call
  // through to nothing. On common 64-bit targets the typed setter takes 48 bytes plus a pointer,
  // padded to 64, which fills TweenSetter's buffer exactly; enlarging one means enlarging the
  // other.
  if (setter) wrapped = [s = std::move(setter)](const TweenValue& v) { s(v.v[0]); };
  return NewValueTween({{from}}, {{to}}, 1, duration, std::move(wrapped));
}

Tween TweenSystem::To(Vector3 from, Vector3 to, float duration,
                      InlineCallback<void(Vector3)> setter) {
  detail::TweenSetter wrapped;
  if (setter) wrapped = [s = std::move(setter)](const TweenValue& v) { s(ToVector(v)); };
  return NewValueTween(FromVector(from), FromVector(to), 3, duration, std::move(wrapped));
}

Tween TweenSystem::To(Color from, Color to, float duration, InlineCallback<void(Color)> setter) {
  detail::TweenSetter wrapped;
  if (setter) {
    wrapped = [s = std::move(setter)](const TweenValue& v) {
      s(Color{v.v[0], v.v[1], v.v[2], v.v[3]});
    };
  }
  return NewValueTween({{from.r, from.g, from.b, from.a}}, {{to.r, to.g, to.b, to.a}}, 4, duration,
                       std::move(wrapped));
}

Tween TweenSystem::NewTransformTween(TweenKind kind, Transform& transform, Vector3 to,
                                     float duration) {
  const uint32_t id = NewRecord(kind, duration);
  Record& r = Get(id);
  r.transform = &transform;
  // The start value is left for CaptureStart, so a delayed move begins wherever the transform is
  // by then. The target guards the raw pointer: Advance checks it before the transform is used.
  r.target = &transform.GetGameObject();
  r.hasTarget = true;
  r.to = FromVector(to);
  r.components = 3;
  return MakeTween(id);
}

Tween TweenSystem::NewAxisMove(TweenKind kind, Transform& transform, int axis, float to,
                               float duration) {
  // The zeros on the other two axes are placeholders. CaptureStart replaces them with the start
  // values, which makes their change 0.
  Tween tween = NewTransformTween(kind, transform, Vector3::Zero(), duration);
  Record& r = Get(tween._id);
  r.axis = static_cast<int8_t>(axis);
  r.to.v[axis] = to;
  return tween;
}

Tween TweenSystem::MoveX(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::Move, transform, 0, to, duration);
}
Tween TweenSystem::MoveY(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::Move, transform, 1, to, duration);
}
Tween TweenSystem::MoveZ(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::Move, transform, 2, to, duration);
}
Tween TweenSystem::LocalMoveX(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::LocalMove, transform, 0, to, duration);
}
Tween TweenSystem::LocalMoveY(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::LocalMove, transform, 1, to, duration);
}
Tween TweenSystem::LocalMoveZ(Transform& transform, float to, float duration) {
  return NewAxisMove(TweenKind::LocalMove, transform, 2, to, duration);
}

Tween TweenSystem::Move(Transform& transform, Vector3 to, float duration) {
  return NewTransformTween(TweenKind::Move, transform, to, duration);
}
Tween TweenSystem::LocalMove(Transform& transform, Vector3 to, float duration) {
  return NewTransformTween(TweenKind::LocalMove, transform, to, duration);
}
Tween TweenSystem::Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
  return NewTransformTween(TweenKind::Rotate, transform, eulerDegrees, duration);
}
Tween TweenSystem::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
  return NewTransformTween(TweenKind::LocalRotate, transform, eulerDegrees, duration);
}
Tween TweenSystem::Scale(Transform& transform, Vector3 to, float duration) {
  return NewTransformTween(TweenKind::Scale, transform, to, duration);
}
Tween TweenSystem::Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vector3{to, to, to}, duration);
}

Tween TweenSystem::NewJump(TweenKind kind, Transform& transform, Vector3 to, float height,
                           int jumps, float duration) {
  Tween tween = NewTransformTween(kind, transform, to, duration);
  Record& r = Get(tween._id);
  r.jumpHeight = height;
  r.jumpCount = std::max(1, jumps);
  return tween;
}
Tween TweenSystem::Jump(Transform& transform, Vector3 to, float height, int jumps, float duration) {
  return NewJump(TweenKind::Jump, transform, to, height, jumps, duration);
}
Tween TweenSystem::LocalJump(Transform& transform, Vector3 to, float height, int jumps,
                             float duration) {
  return NewJump(TweenKind::LocalJump, transform, to, height, jumps, duration);
}

Tween TweenSystem::DelayedCall(float seconds, TweenCallback callback, bool unscaled) {
  // The wait is the delay and the duration is 0. A call after 2 s therefore counts as done as soon
  // as its position reaches 2, and the callback fires as its completion.
  const uint32_t id = NewRecord(TweenKind::Call, 0.0f);
  Record& r = Get(id);
  r.delay = std::max(0.0, static_cast<double>(seconds));
  r.unscaled = unscaled;
  r.onComplete = std::move(callback);
  if (r.onComplete) r.hooks |= detail::kOnComplete;
  return MakeTween(id);
}

Tween TweenSystem::DelayedCall(Component& owner, float seconds, TweenCallback callback,
                               bool unscaled) {
  Tween tween = DelayedCall(seconds, std::move(callback), unscaled);
  Record& r = Get(tween._id);
  r.target = &owner;
  r.hasTarget = true;
  // Keeps the call out of KillAll and KillTarget; CancelDelayedCalls is the bulk kill that matches
  // it. If the owner dies first, Advance kills the record without running the callback.
  r.ownedCall = true;
  return tween;
}

Sequence TweenSystem::CreateSequence() {
  const uint32_t id = NewRecord(TweenKind::Sequence, 0.0f);
  return Sequence(this, id, Get(id).generation);
}

// ---- control --------------------------------------------------------------------------------

int TweenSystem::KillWhere(bool complete, bool (*matches)(const Record&, const void*),
                           const void* context) {
  BusyScope busy(*this);
  int killed = 0;
  // Entries added while killing (by kill callbacks) are new tweens: they live on.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a kill callback may create tweens and make _active reallocate.
    const ActiveEntry e = _active[i];
    const Record* r = Resolve(e.id, e.generation);
    // Items are passed over and not counted: they go with the sequence that holds them.
    if (!r || r->parent != kNoRecord || !matches(*r, context)) continue;
    Kill(e.id, e.generation, complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere(
      complete, [](const Record& r, const void*) { return !r.ownedCall; }, nullptr);
}

int TweenSystem::KillTarget(Handle<Object> target, bool complete) {
  const Object* object = target.Get();
  // Without this return, a null object would match each tween whose own target is already gone.
  if (!object) return 0;
  return KillWhere(
      complete,
      [](const Record& r, const void* o) {
        return !r.ownedCall && r.hasTarget && r.target.Get() == o;
      },
      object);
}

int TweenSystem::CancelDelayedCalls(const Component& owner) {
  // Converted to Object before it becomes a void pointer. The match compares addresses, and a
  // Component's address need not equal that of its Object base.
  const Object* object = &owner;
  return KillWhere(
      false, [](const Record& r, const void* o) { return r.ownedCall && r.target.Get() == o; },
      object);
}

void TweenSystem::Kill(uint32_t id, uint32_t generation, bool complete) {
  BusyScope busy(*this);
  Record* r = Resolve(id, generation);
  if (!r) return;
  // An item cannot run ahead of its timeline, so inside a sequence the request to complete is
  // ignored and the item is just killed. If a callback fired by the completion has already killed
  // the tween, its kill callback has run and nothing is left to do.
  if (complete && r->parent == kNoRecord && !r->completed) {
    CompleteNow(id);
    if (!Alive(*r, generation)) return;
  }
  KillRecord(id);
}

void TweenSystem::Complete(uint32_t id, uint32_t generation) {
  BusyScope busy(*this);
  Record* r = Resolve(id, generation);
  if (!r || r->parent != kNoRecord) return;
  CompleteNow(id);
  if (Alive(*r, generation)) KillRecord(id);
}

void TweenSystem::CompleteNow(uint32_t id) {
  Record& r = Get(id);
  if (r.loops < 0) {
    // An endless tween ends with its current loop.
    const double active = std::max(0.0, r.elapsed - r.delay);
    // With delay 1, duration 2 and elapsed 6, the active time is 5, so floor(2.5) + 1 gives 3
    // loops and the elapsed time below becomes 7.
    r.loops = r.duration > 0.0 ? Mathf::SaturatingCast(std::floor(active / r.duration)) + 1 : 1;
  }
  r.elapsed = r.delay + r.duration * r.loops;
  // Going through Advance means a tween that has not begun yet still takes its start values and
  // fires OnStart before it ends.
  Advance(r, id, r.elapsed, true);
}

void TweenSystem::KillRecord(uint32_t id) {
  Record& r = Get(id);
  if (r.state != RecordState::Alive) return;
  // Changed before the callback, so a Kill made from inside it finds the record dead and cannot
  // run it twice. Callers must hold a BusyScope, since closing one is what empties the release
  // list.
  r.state = RecordState::Killed;
  if (r.hooks & detail::kOnKill) r.onKill();
  // A tween inside a sequence is freed with its sequence.
  if (r.parent == kNoRecord) _pendingRelease.push_back(id);
}

void TweenSystem::Release(uint32_t id) {
  Record& r = Get(id);
  // A sequence hands its items back first, and nested sequences do the same in turn.
  for (const TimelineItem& item : r.items) Release(item.id);
  const uint32_t generation = r.generation + 1;
  // The vector is carried across the reset for its storage, so a reused sequence need not allocate
  // again. The generation must be carried over too, or old handles could match the next tween in
  // this slot.
  std::vector<TimelineItem> items = std::move(r.items);
  items.clear();
  r = Record{};
  r.items = std::move(items);
  r.generation = generation;
  (id & kSequenceTag ? _sequences : _tweens).Free(id);
}

// ---- sequences ------------------------------------------------------------------------------

double TweenSystem::Length(const Record& r) {
  // Delay 0.5, duration 1 and 3 loops give 3.5; an endless record counts as one loop.
  return r.delay + r.duration * std::max(1, r.loops);
}

void TweenSystem::AddItem(uint32_t sequenceId, uint32_t itemId, double start) {
  Record& s = Get(sequenceId);
  Record& item = Get(itemId);
  item.parent = sequenceId;
  if (item.loops < 0) item.loops = 1;
  // Inserting after equal starts keeps the order of adding, which is also the order in which
  // callbacks due at the same moment fire.
  auto at = std::upper_bound(s.items.begin(), s.items.end(), start,
                             [](double t, const TimelineItem& i) { return t < i.start; });
  const double end = start + Length(item);
  // An item at 2 with delay 0.5 and two loops of 1 s gets a delay end of 2.5 and an end of 4.5.
  // Later changes to its options do not move these times.
  s.items.insert(at, TimelineItem{itemId, start, start + item.delay, end});
  s.duration = std::max(s.duration, end);
}

// ---- the frame ------------------------------------------------------------------------------

void TweenSystem::Animate(float deltaTime, float unscaledDeltaTime) {
  BusyScope busy(*this);
  // Tweens started by callbacks during this pass run from the next frame on.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const ActiveEntry e = _active[i];
    // Looked up afresh, since callbacks of tweens earlier in the list may have killed this one.
    Record* r = Resolve(e.id, e.generation);
    if (!r || r->parent != kNoRecord || r->paused) continue;
    r->elapsed += r->unscaled ? unscaledDeltaTime : deltaTime;
    Advance(*r, e.id, r->elapsed, true);
    // Advance only marks completion and leaves the killing to its callers, because a completed
    // item must stay alive for its sequence to rewind or loop it.
    if (IsAlive(e.id, e.generation) && r->completed) KillRecord(e.id);
  }
  // Drops dead entries and tweens now held by a sequence, in place, so the rest keep running in
  // order of creation. It covers the whole list, including tweens added during the pass.
  size_t kept = 0;
  for (const ActiveEntry& e : _active) {
    const Record* r = Resolve(e.id, e.generation);
    if (r && r->parent == kNoRecord) _active[kept++] = e;
  }
  _active.resize(kept);
}

void TweenSystem::Advance(Record& r, uint32_t id, double position, bool forward) {
  const uint32_t generation = r.generation;
  // Must come before anything uses the transform, which is valid only while the target lives. An
  // item killed here leaves its sequence running.
  if (r.hasTarget && !r.target) {
    KillRecord(id);
    return;
  }
  r.position = position;
  const double active = position - r.delay;
  if (!r.started) {
    // Running back does not start a tween. The slack lets one with a delay of 1 start at
    // 0.9999995, where summed frame times can fall just short.
    if (!forward || active + kTimeSlack < 0.0) return;
    r.started = true;
    CaptureStart(r);
    if (r.hooks & detail::kOnStart) {
      r.onStart();
      if (!Alive(r, generation)) return;
    }
  }
  // Two loops of 0.5 s are done from 1.0 on. A zero duration is done once the delay has passed,
  // while an endless tween never is.
  const bool done = r.loops > 0 && active + kTimeSlack >= r.duration * r.loops;
  int loop = 0;
  double local = 0.0;
  if (done) {
    loop = r.loops - 1;
    local = r.duration;
  } else if (active > 0.0 && r.duration > 0.0) {
    // Usually still the loop of the last move: no division needed.
    double loopStart = r.duration * r.lastLoop;
    if (active < loopStart || active >= loopStart + r.duration) {
      // With duration 0.5 and active time 1.2, floor(2.4) gives loop 2, which starts at 1.0 and
      // leaves a local time of 0.2. A time exactly on a boundary belongs to the later loop.
      r.lastLoop = Mathf::SaturatingCast(std::floor(active / r.duration));
      loopStart = r.duration * r.lastLoop;
    }
    loop = r.lastLoop;
    local = std::clamp(active - loopStart, 0.0, r.duration);
  }
  if (r.kind == TweenKind::Sequence) {
    AdvanceTimeline(id, loop, local);
  } else {
    WriteValue(r, loop, local, done);
  }
  // A setter or an item's callback may have killed this record.
  if (!Alive(r, generation)) return;
  if (r.hooks & detail::kOnUpdate) {
    r.onUpdate();
    if (!Alive(r, generation)) return;
  }
  if (done && forward && !r.completed) {
    // Set before the callback, so a Complete call made inside it does not fire it again. For
    // items, ResetItemsForLoop clears the mark.
    r.completed = true;
    if (r.hooks & detail::kOnComplete) r.onComplete();
  }
}

void TweenSystem::CaptureStart(Record& r) {
  if (IsTransformKind(r.kind)) {
    Transform& t = *r.transform;
    Vector3 from;
    switch (r.kind) {
      case TweenKind::Move:
      case TweenKind::Jump:
        from = t.Position();
        break;
      case TweenKind::LocalMove:
      case TweenKind::LocalJump:
        from = t.LocalPosition();
        break;
      case TweenKind::Rotate:
        from = t.EulerAngles();
        break;
      case TweenKind::LocalRotate:
        from = t.LocalEulerAngles();
        break;
      default:
        from = t.LocalScale();
        break;
    }
    r.from = FromVector(from);
    // A single-axis move ends where it started on the other axes.
    for (int i = 0; i < 3; ++i) {
      if (r.axis >= 0 && i != r.axis) r.to.v[i] = r.from.v[i];
    }
  }
  // WriteValue scales this change by the eased progress. A turn from 350 to 10 degrees gets a
  // change of 20, not -340.
  for (int i = 0; i < r.components; ++i) {
    // A rotation turns each angle the short way round.
    r.change.v[i] =
        IsRotation(r.kind) ? Mathf::DeltaAngle(r.from.v[i], r.to.v[i]) : r.to.v[i] - r.from.v[i];
  }
}

void TweenSystem::WriteValue(Record& r, int loop, double local, bool done) {
  if (r.kind == TweenKind::Call) return;
  TweenValue value;
  if (done) {
    // The exact end value, not one recomputed through the curve.
    if (r.loopType == LoopType::Incremental) {
      for (int i = 0; i < r.components; ++i) {
        // From 0 to 10 over three loops ends at 30.
        value.v[i] = r.from.v[i] + r.change.v[i] * static_cast<float>(r.loops);
      }
    } else {
      // An even number of yoyo loops ends on the way back, at the start value.
      const bool backAtStart = r.loopType == LoopType::Yoyo && r.loops % 2 == 0;
      value = backAtStart ? r.from : r.to;
    }
  } else {
    const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    // The curve is mirrored in time: with duration 2, local time 0.5 of a backward loop is
    // evaluated at 1.5.
    const double t = backwards ? r.duration - local : local;
    // A zero duration reaches this point when the tween is endless, for instance; 1 holds it at
    // its end value and avoids dividing by zero.
    const float eased =
        r.duration > 0.0 ? Easing::Evaluate(r.ease, static_cast<float>(t),
                                            static_cast<float>(r.duration), r.overshoot, r.period)
                         : 1.0f;
    // Halfway in value through loop 2, an incremental tween stands at the start plus 2.5 times the
    // change.
    const float offset = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    for (int i = 0; i < r.components; ++i) {
      value.v[i] = r.from.v[i] + r.change.v[i] * (offset + eased);
    }
    if (r.kind == TweenKind::Jump || r.kind == TweenKind::LocalJump) {
      // The arc follows plain time, not the ease, and is added to the eased height. With two jumps
      // in 1 s, time 0.25 gives u = 0.5 and the full height, as 4 * 0.5 * 0.5 is 1; time 0.5 gives
      // u = 0, back on the path.
      const double jumps = (r.duration > 0.0 ? t / r.duration : 1.0) * r.jumpCount;
      const double u = jumps - std::floor(jumps);
      value.v[1] += static_cast<float>(r.jumpHeight * 4.0 * u * (1.0 - u));
    }
  }
  Apply(r, value);
}

void TweenSystem::Apply(Record& r, const TweenValue& value) {
  switch (r.kind) {
    case TweenKind::Value:
      if (r.setter) r.setter(value);
      break;
    case TweenKind::Move:
    case TweenKind::Jump:
      r.transform->SetPosition(r.axis < 0 ? ToVector(value)
                                          : OnAxis(r.axis, r.transform->Position(), value));
      break;
    case TweenKind::LocalMove:
    case TweenKind::LocalJump:
      r.transform->SetLocalPosition(
          r.axis < 0 ? ToVector(value) : OnAxis(r.axis, r.transform->LocalPosition(), value));
      break;
    case TweenKind::Rotate:
      r.transform->SetRotation(Quaternion::Euler(ToVector(value)));
      break;
    case TweenKind::LocalRotate:
      r.transform->SetLocalRotation(Quaternion::Euler(ToVector(value)));
      break;
    case TweenKind::Scale:
      r.transform->SetLocalScale(ToVector(value));
      break;
    case TweenKind::Call:
    case TweenKind::Sequence:
      break;
  }
}

double TweenSystem::TimelinePosition(const Record& r, int loop, double local) const {
  const double p = r.loopType == LoopType::Yoyo && loop % 2 == 1 ? r.duration - local : local;
  // Both ends bypass the ease, so a finished loop lands exactly on the duration and reaches the
  // items that end there.
  if (p <= 0.0) return 0.0;
  if (p >= r.duration) return r.duration;
  // Returned as it is, without the rounding that a trip through float would bring.
  if (r.ease == EaseType::Linear) return p;
  const float eased = Easing::Evaluate(r.ease, static_cast<float>(p),
                                       static_cast<float>(r.duration), r.overshoot, r.period);
  // Positions eased outside the timeline stay at its ends.
  return std::clamp(r.duration * eased, 0.0, r.duration);
}

void TweenSystem::AdvanceTimeline(uint32_t id, int loop, double local) {
  Record& r = Get(id);
  const uint32_t generation = r.generation;
  if (loop < r.loopIndex) {
    // Rewound by an enclosing sequence.
    r.loopIndex = loop;
    ResetItemsForLoop(r);
  }
  // Each loop left behind is played out, so a long frame does not skip its items. In a restarting
  // 1 s timeline, going from 0.8 in loop 0 to 0.3 in loop 2 walks 0.8 to 1, back to 0, on to 1,
  // back to 0, then to 0.3.
  while (r.loopIndex < loop) {
    Walk(id, r.cursor, TimelinePosition(r, r.loopIndex, r.duration));
    if (!Alive(r, generation)) return;
    ++r.loopIndex;
    // A restarting loop puts every item back at its start; a yoyo loop runs back from here.
    Walk(id, r.cursor, TimelinePosition(r, r.loopIndex, 0.0));
    if (!Alive(r, generation)) return;
    ResetItemsForLoop(r);
  }
  Walk(id, r.cursor, TimelinePosition(r, loop, local));
}

void TweenSystem::ResetItemsForLoop(Record& r) {
  for (const TimelineItem& item : r.items) {
    Record& child = Get(item.id);
    // Lets the item complete again in the new loop. The started flag and the captured values stay,
    // so later loops replay the same motion without another OnStart.
    child.completed = false;
    if (child.kind == TweenKind::Sequence) {
      child.loopIndex = 0;
      ResetItemsForLoop(child);
    }
  }
}

void TweenSystem::Walk(uint32_t id, double from, double to) {
  Record& s = Get(id);
  const uint32_t generation = s.generation;
  // Items are taken last to first, so where two of them move the same object, the earlier one
  // writes last and its value stands.
  if (to < from) {
    // Running back only rewrites values: callbacks fire on the way forward.
    for (size_t i = s.items.size(); i-- > 0;) {
      // Copied, because a setter run by Advance may add to this sequence and make the vector
      // reallocate.
      const TimelineItem item = s.items[i];
      Record& child = Get(item.id);
      if (child.state != RecordState::Alive || !child.started) continue;
      // An item that starts after the new position goes back to its own beginning, 0; one that had
      // not got past the new local time is left alone.
      const double local = std::max(0.0, to - item.start);
      if (local < child.position) Advance(child, item.id, local, false);
      if (!Alive(s, generation)) return;
    }
    s.cursor = to;
    return;
  }
  // Forward in steps that end at every start, delay end and end of an item, so that everything
  // happening in between is seen in time order even across a long frame.
  // A walk ends by arriving at its end, so only a walk from the very start (a sequence starting
  // or restarting) has items to start where it begins.
  double now = from;
  // Each pass serves the items at the current time, then steps to the next boundary. Take a tween
  // from 0 to 1, a callback at 1 and a tween from 1 to 2, added in that order: a walk from 0 to
  // 1.5 stops at 0, 1 and 1.5. At 1 the first tween finishes, the callback fires and the second
  // tween takes its start values, in that order.
  for (bool arrive = from <= kTimeSlack;; arrive = true) {
    for (size_t i = 0; arrive && i < s.items.size(); ++i) {
      const TimelineItem item = s.items[i];
      Record& child = Get(item.id);
      if (child.state != RecordState::Alive || item.start > now + kTimeSlack) continue;
      const double local = now - item.start;
      const double length = item.end - item.start;
      // Completion alone does not settle it: an item that was walked back keeps its mark until its
      // loop is reset, yet must move again.
      const bool finished = child.completed && child.position + kTimeSlack >= length;
      // Gaining time is the usual case. The other two catch items that are due without it: a
      // callback of zero length at local time 0, and a tween whose delay ends exactly here.
      const bool due = local > child.position ||
                       (!child.completed && local + kTimeSlack >= length) ||
                       (!child.started && local + kTimeSlack >= child.delay);
      if (finished || !due) continue;
      Advance(child, item.id, local, true);
      if (!Alive(s, generation)) return;
    }
    // Tested after the items are served, so those due exactly at the end are not missed.
    if (now >= to) break;
    double next = to;
    // Only boundaries beyond the slack count, so each step gains time and the loop ends. An item
    // at 2 with its delay end at 2.5 and its end at 4 gives stops at these three times, as far as
    // the walk reaches.
    const double after = now + kTimeSlack;
    for (const TimelineItem& item : s.items) {
      if (item.end <= after) continue;  // behind us
      if (item.start > after) {
        next = std::min(next, item.start);
      } else if (item.delayEnd > after) {
        next = std::min(next, item.delayEnd);
      } else {
        next = std::min(next, item.end);
      }
    }
    now = next;
  }
  s.cursor = to;
}

}  // namespace engine
