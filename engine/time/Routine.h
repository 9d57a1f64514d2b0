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
    // The rest of a routine's state (what it waits for, since when) is the scheduler's, so that
    // a frame stays small and a pass touches it only to resume it.
    RoutineScheduler* scheduler = nullptr;
    float overshoot = 0.0f;  // of the timed wait it last resumed from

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
  inline void await_suspend(Routine::Handle h) const;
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

// Runs routines in the order they were started. A pass visits only the routines that may be due
// in it: one list per resume point (physics step, frame, end of frame), the conditions and child
// waits polled each frame, and a deadline-ordered queue for each clock's timed waits. Resuming
// allocates nothing once the lists have grown to the number of routines.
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

  // What the running routine's step ends waiting for (the awaitables call these as it suspends).
  // A routine never resumes in the pass, or for the frame's waits the frame, it suspended in.
  void Suspend(WaitKind kind) { _suspendedFor = kind; }
  void SuspendUntil(double wakeAt, WaitKind clock);
  void SuspendUntil(const std::function<bool()>* condition);
  void SuspendForChild(RoutineHandle child);
  uint64_t RunningOwner() const;

 private:
  // What a waiting routine waits for, beside its kind.
  union WaitTarget {
    double wakeAt;
    const std::function<bool()>* condition;
    uint64_t child;
  };
  // A routine's slot: stable while it lives, reused after. The id's high half counts starts, so
  // ids order routines by their start; its low half is the slot.
  struct Entry {
    Routine::Handle handle;
    uint64_t id = 0;
    uint64_t owner = 0;
    WaitTarget target{};
    WaitKind wait = WaitKind::None;  // None while it runs
    bool stopRequested = false;
  };
  // A waiting routine in a list, with the frame it suspended in; stale once its slot's id
  // differs (stopped, or the slot reused).
  struct Waiting {
    uint64_t id;
    int64_t frame;
    bool operator<(const Waiting& other) const { return id < other.id; }
  };
  // Waiting routines in the order they are to be resumed (the order of their starts); appending
  // out of order marks the list for a sort before its next pass.
  struct WaitList {
    std::vector<Waiting> items;
    bool sorted = true;
    void Add(Waiting w) {
      if (!items.empty() && items.back().id > w.id) sorted = false;
      items.push_back(w);
    }
  };
  struct Timed {
    double wakeAt;
    Waiting waiting;
    // A min-heap on the deadline, earlier starts first among equal deadlines.
    bool operator<(const Timed& other) const {
      return wakeAt != other.wakeAt ? wakeAt > other.wakeAt : waiting.id > other.waiting.id;
    }
  };

  RoutineHandle Run(uint64_t owner, Routine::Handle handle);
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  // Runs the routine's next step and queues it for what it then waits for; with `keepNextFrame`,
  // true instead of queueing a wait for the next frame (the caller keeps it in its list).
  bool Resume(Entry& entry, bool keepNextFrame);
  void Enqueue(Entry& entry, int64_t frame);
  void Finish(Entry& entry);
  // Whether a timed, conditional or child wait is over (next-frame waits always are).
  bool Due(const Entry& entry) const;
  void Collect(WaitList& list);
  void CollectDue(std::vector<Timed>& queue, double now);
  void DropStaleTimers();
  void ResumeBatch(bool framePass);

  const Clock& _clock;
  std::vector<Entry> _entries;
  std::vector<uint32_t> _freeSlots;
  WaitList _physics, _frame, _polled, _endOfFrame;
  std::vector<Timed> _scaledTimers, _unscaledTimers;
  size_t _staleTimers = 0;
  WaitList _batch;  // the routines the current pass visits; between passes, a spare buffer
  // What the step being run suspended for, kept as two fields: each is written and read whole.
  WaitKind _suspendedFor = WaitKind::None;
  WaitTarget _suspendedTarget{};
  uint64_t _starts = 0;
  uint64_t _pass = 0;
  uint64_t _running = 0;  // id of the routine being resumed, or 0
  size_t _live = 0;
};

inline void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->Suspend(WaitKind::NextFrame);
}

}  // namespace engine
