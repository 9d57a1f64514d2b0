#pragma once
// The tween engine: tweens of values and transforms, jumps, sequences and delayed calls, advanced
// once per frame in the world's tween phase (after routines, before late ticks), each on the clock
// it chose (scaled or unscaled).
//
// Storage is pooled: the capacity (1000 tweens and 500 sequences unless set otherwise) is
// allocated up front, callbacks live inside their tween, and a frame allocates nothing. Only
// tweens beyond the capacity allocate, one block of them at a time.
//
// Callbacks may kill any tween, kill all, or start new tweens; tweens started during the tween
// phase run from the next frame on.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Component;
class Transform;
class World;

class TweenSystem final : public WorldSystem {
 public:
  static constexpr int kDefaultTweenCapacity = 1000;
  static constexpr int kDefaultSequenceCapacity = 500;

  explicit TweenSystem(int tweenCapacity = kDefaultTweenCapacity,
                       int sequenceCapacity = kDefaultSequenceCapacity);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The world's tween system, added to it the first time it is asked for.
  static TweenSystem& GetOrAdd(World& world);
  // The current world's.
  static TweenSystem& Current();

  // Grows the pools to hold this many tweens and sequences without allocating; never shrinks.
  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const { return _tweens.Capacity(); }
  int SequenceCapacity() const { return _sequences.Capacity(); }
  // Tweens and sequences alive, those inside sequences included.
  int AliveCount() const { return _tweens.AliveCount() + _sequences.AliveCount(); }

  Tween To(float from, float to, float duration, InlineCallback<void(float)> setter);
  Tween To(Vector3 from, Vector3 to, float duration, InlineCallback<void(Vector3)> setter);
  Tween To(Color from, Color to, float duration, InlineCallback<void(Color)> setter);
  // Value tweens bound to an owner: once the owner is destroyed the tween dies without completing
  // and its setter never runs again, so a setter may use the owner freely.
  template <typename T, typename Setter>
  Tween To(Object& owner, T from, T to, float duration, Setter setter) {
    Tween tween = To(from, to, duration, std::move(setter));
    tween.SetTarget(&owner);
    return tween;
  }

  // Transform tweens start from the transform's values when they start (after their delay).
  Tween Move(Transform& transform, Vector3 to, float duration);
  // Along one axis only: the other two are left to whatever else moves the object, read afresh
  // every frame (a roll sliding sideways while the road carries it forward).
  Tween MoveX(Transform& transform, float to, float duration);
  Tween MoveY(Transform& transform, float to, float duration);
  Tween MoveZ(Transform& transform, float to, float duration);
  Tween LocalMoveX(Transform& transform, float to, float duration);
  Tween LocalMoveY(Transform& transform, float to, float duration);
  Tween LocalMoveZ(Transform& transform, float to, float duration);
  Tween LocalMove(Transform& transform, Vector3 to, float duration);
  Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
  Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
  Tween Scale(Transform& transform, Vector3 to, float duration);
  Tween Scale(Transform& transform, float to, float duration);
  // Horizontal motion and base height follow the eased progress; each of the `jumps` arcs adds
  // height * 4u(1 - u), u being the elapsed fraction of that jump.
  Tween Jump(Transform& transform, Vector3 to, float height, int jumps, float duration);
  Tween LocalJump(Transform& transform, Vector3 to, float height, int jumps, float duration);

  // A callback after `seconds`; killed by KillAll like any tween. The seconds are the call's
  // delay (SetDelay replaces them), so its OnStart callback fires in the same tween phase as the
  // call, just before it, once they have passed, not when the call is made; with 0 seconds both
  // run in the next tween phase.
  Tween DelayedCall(float seconds, TweenCallback callback, bool unscaled = false);
  // A component's own delayed call: cancelled when the component is destroyed or by
  // CancelDelayedCalls, and left alone by KillAll.
  Tween DelayedCall(Component& owner, float seconds, TweenCallback callback, bool unscaled = false);
  int CancelDelayedCalls(const Component& owner);

  Sequence CreateSequence();

  // Every tween and sequence but the components' delayed calls. Returns how many died.
  int KillAll(bool complete = false);
  // Tweens and sequences whose target is `target`.
  int KillTarget(Handle<Object> target, bool complete = false);

  void Animate(float deltaTime, float unscaledDeltaTime) override;

 private:
  friend class TweenRef;
  friend class Sequence;
  using Record = detail::TweenRecord;

  // Records in blocks that never move, so a callback running inside one stays valid while the
  // pool grows.
  class Pool {
   public:
    explicit Pool(uint32_t tag) : _tag(tag) {}
    void Reserve(int count);
    uint32_t Allocate();  // an id with the pool's tag
    void Free(uint32_t id);
    Record& operator[](uint32_t id) {
      uint32_t i = id & ~kSequenceTag;
      return _blocks[i / kBlock][i % kBlock];
    }
    int Capacity() const { return static_cast<int>(_blocks.size() * kBlock); }
    int AliveCount() const { return Capacity() - static_cast<int>(_free.size()); }

   private:
    static constexpr uint32_t kBlock = 256;
    uint32_t _tag;
    std::vector<std::unique_ptr<Record[]>> _blocks;
    std::vector<uint32_t> _free;
  };
  static constexpr uint32_t kSequenceTag = 0x80000000u;

  struct ActiveEntry {
    uint32_t id;
    uint32_t generation;
  };

  // While a scope is open, dead records are kept (their callbacks may be running) and freed when
  // the outermost scope closes.
  class BusyScope {
   public:
    explicit BusyScope(TweenSystem& system) : _system(system) { ++_system._busy; }
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    TweenSystem& _system;
  };

  Record& Get(uint32_t id) { return (id & kSequenceTag) ? _sequences[id] : _tweens[id]; }
  Record* Resolve(uint32_t id, uint32_t generation);
  bool IsAlive(uint32_t id, uint32_t generation) { return Resolve(id, generation) != nullptr; }
  static bool Alive(const Record& r, uint32_t generation) {
    return r.generation == generation && r.state == detail::RecordState::Alive;
  }

  uint32_t NewRecord(detail::TweenKind kind, float duration);
  Tween MakeTween(uint32_t id);
  Tween NewValueTween(const detail::TweenValue& from, const detail::TweenValue& to,
                      uint8_t components, float duration, detail::TweenSetter setter);
  Tween NewAxisMove(detail::TweenKind kind, Transform& transform, int axis, float to,
                    float duration);
  Tween NewTransformTween(detail::TweenKind kind, Transform& transform, Vector3 to, float duration);
  Tween NewJump(detail::TweenKind kind, Transform& transform, Vector3 to, float height, int jumps,
                float duration);

  // What handles ask for.
  void Kill(uint32_t id, uint32_t generation, bool complete);
  void Complete(uint32_t id, uint32_t generation);
  int KillWhere(bool complete, bool (*matches)(const Record&, const void*), const void* context);

  // Moves record `r` (whose id is `id`) to `position` seconds since its start (delay included).
  // Forward moves start it, fire its callbacks and complete it; backward moves (inside a sequence
  // running back) only write values.
  void Advance(Record& r, uint32_t id, double position, bool forward);
  void CaptureStart(Record& r);
  void WriteValue(Record& r, int loop, double local, bool done);
  void Apply(Record& r, const detail::TweenValue& value);
  void AdvanceTimeline(uint32_t id, int loop, double local);
  void Walk(uint32_t id, double from, double to);
  double TimelinePosition(const Record& r, int loop, double local) const;
  void ResetItemsForLoop(Record& r);
  void CompleteNow(uint32_t id);
  // Marks it dead and runs its kill callback; it is freed once no callback can be running.
  void KillRecord(uint32_t id);
  void Release(uint32_t id);
  void AddItem(uint32_t sequenceId, uint32_t itemId, double start);
  static double Length(const Record& r);

  Pool _tweens{0};
  Pool _sequences{kSequenceTag};
  std::vector<ActiveEntry> _active;
  std::vector<uint32_t> _pendingRelease;
  int _busy = 0;
};

// The current world's tween system, for game code: Tweens().Move(...).
inline TweenSystem& Tweens() {
  return TweenSystem::Current();
}

}  // namespace engine
