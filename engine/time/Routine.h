#pragma once
// Routines: coroutines owned by a component and resumed by the frame loop.
//
//   engine::Routine Blink() {          // a member function of a component
//     for (;;) {
//       float late = co_await engine::WaitSeconds(0.5f);  // late: how far past 0.5 s we woke
//       ...
//     }
//   }
//   StartRoutine(Blink());
//
// Pitfalls this design guards against, and the rules that go with them:
// - A routine outlives the statement that started it. Take parameters by value: a reference
//   parameter would dangle after the caller returns. Member routines may use `this`: the routine
//   is stopped (its frame destroyed) before its component is.
// - Never start a coroutine lambda with captures: the captures live in the lambda object, which is
//   gone once the start statement ends. Write a member routine or a free function with value
//   parameters instead (clang-tidy's cppcoreguidelines-avoid-coroutine-lambda-capture flags it).
// - Stopping a routine from inside itself (directly, or by deactivating its own object) does not
//   destroy the running frame: it is destroyed when it next suspends, and never resumed again.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Coroutine.h"

namespace engine {

class RoutineScheduler;

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  Seconds,
  SecondsUnscaled,
  PhysicsStep,
  EndOfFrame,
  Until,
  Routine,
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit constexpr operator bool() const { return id != 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    uint64_t owner = 0;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    int64_t suspendFrame = 0;
    uint64_t suspendPass = 0;
    float overshoot = 0.0f;
    const std::function<bool()>* condition = nullptr;
    RoutineHandle child;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // `co_await Child()` runs the child as a routine of the same owner and waits for it to end.
  struct ChildAwaiter {
    Handle child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), {}}; }

  Handle Release() {
    Handle h = _handle;
    _handle = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  Handle _handle;
};

// Awaitables. Each suspends the routine until its moment, never resuming it in the frame (or
// pass) in which it suspended.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits for seconds on the scaled clock (or, for the realtime form, the unscaled one). Resumes on
// the first frame whose time reaches the deadline and returns the overshoot, so a rhythm built
// from successive waits does not drift.
template <WaitKind Kind>
struct SecondsAwaiter {
  explicit SecondsAwaiter(float s) : seconds(s) {}
  float seconds;
  Routine::Handle handle{};
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  float await_resume() const noexcept { return handle.promise().overshoot; }
};
using WaitSeconds = SecondsAwaiter<WaitKind::Seconds>;
using WaitSecondsRealtime = SecondsAwaiter<WaitKind::SecondsUnscaled>;

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checked once a frame in the routine phase, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs routines in the order they were started. Resuming never allocates.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first step now. Returns a null handle if it finished within that step.
  RoutineHandle Start(uint64_t owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwner(uint64_t owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // The three resume points of a frame.
  void ResumeFrame();
  void ResumePhysicsStep();
  void ResumeEndOfFrame();

  const Clock& GetClock() const { return _clock; }
  uint64_t CurrentPass() const { return _pass; }

 private:
  struct Entry {
    Routine::Handle handle;
    uint64_t id;
    uint64_t owner;
    bool stopRequested;
  };
  RoutineHandle Run(uint64_t owner, Routine::Handle handle);
  void Resume(size_t index);
  void Finish(size_t index);
  bool Ready(const Routine::promise_type& p, WaitKind phase) const;
  template <typename Phase>
  void ResumeWhere(Phase ready);
  void Compact();

  const Clock& _clock;
  std::vector<Entry> _entries;
  uint64_t _nextId = 0;
  uint64_t _pass = 0;
  int _running = -1;
  int _depth = 0;
  size_t _dead = 0;
};

}  // namespace engine
