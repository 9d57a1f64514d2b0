#pragma once
// The state of one tween, delayed call or sequence, kept in the TweenSystem's pools. Internal to
// the tween package.
#include <cstdint>
#include <vector>

#include "engine/math/Easing.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace detail {

// A float, a Vector3 or a Color, as components.
struct TweenValue {
  float v[4] = {0, 0, 0, 0};
};

// Roomy enough to hold a typed setter (a float, Vector3 or Color callback) wrapped around it.
using TweenSetter = InlineCallback<void(const TweenValue&), 64>;

enum class TweenKind : uint8_t {
  Value,  // delivered to a setter
  Move,
  LocalMove,
  Rotate,  // to Euler angles, along the shortest turn of each angle
  LocalRotate,
  Scale,
  Jump,
  LocalJump,
  Call,  // a delayed call: no value, its callback is the completion
  Sequence,
};

enum class RecordState : uint8_t { Free, Alive, Killed };

inline constexpr uint32_t kNoRecord = 0xffffffffu;

// One entry of a sequence's timeline, with the item's own times (its delay end and its end)
// copied in, so a frame finds the next boundary without visiting every item.
struct TimelineItem {
  uint32_t id;
  double start;
  double delayEnd;
  double end;
};

// Which callbacks a record has, so a frame need not look into each callback.
enum HookBit : uint8_t { kOnStart = 1, kOnUpdate = 2, kOnComplete = 4, kOnKill = 8 };

struct TweenRecord {
  uint32_t generation = 1;
  RecordState state = RecordState::Free;
  TweenKind kind = TweenKind::Value;
  LoopType loopType = LoopType::Restart;
  EaseType ease = EaseType::OutQuad;
  bool started = false;
  bool completed = false;
  bool paused = false;
  bool unscaled = false;
  bool hasTarget = false;
  bool ownedCall = false;  // a component's delayed call: survives KillAll
  uint8_t components = 0;  // of the value
  int8_t axis = -1;        // a move along one axis (0 x, 1 y, 2 z) leaves the others alone
  uint8_t hooks = 0;       // HookBit set
  int loops = 1;           // -1: endless
  float overshoot = Easing::DefaultOvershootOrAmplitude;
  float period = Easing::DefaultPeriod;
  double delay = 0.0;
  double duration = 0.0;  // of one loop (a sequence: of its timeline)
  double elapsed = 0.0;   // clock seconds since creation, for a tween that is not in a sequence
  double position = 0.0;  // where it was last moved to, delay included
  uint32_t parent = kNoRecord;
  int lastLoop = 0;  // the loop of the last move, which the next one is most likely in

  Handle<Object> target;
  Transform* transform = nullptr;  // valid while `target` (its object) lives
  TweenValue from, to, change;
  float jumpHeight = 0.0f;
  int jumpCount = 1;

  TweenSetter setter;
  TweenCallback onStart, onUpdate, onComplete, onKill;

  // Sequences only: items ordered by start time (ties in the order added).
  std::vector<TimelineItem> items;
  double joinStart = 0.0;  // start of the tween added last
  int loopIndex = 0;       // the loop the timeline cursor is in
  double cursor = 0.0;     // timeline position, after the sequence's ease
};

}  // namespace detail
}  // namespace engine
