#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Rounding slack for deadlines: far below a frame, far above float noise in summed deltas.
constexpr double kDeadlineSlack = 1e-5;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine", e.what());
  } catch (...) {
    Log::Error("Routine", "unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler* scheduler = parent.promise().scheduler;
  started = scheduler->Start(scheduler->RunningOwner(), Routine(child));
  if (!started) return false;  // the child ended in its first step: carry on at once
  scheduler->SuspendForChild(started);
  return true;
}

template <WaitKind Kind>
void SecondsAwaiter<Kind>::await_suspend(Routine::Handle h) {
  handle = h;
  RoutineScheduler& scheduler = *h.promise().scheduler;
  const Clock& clock = scheduler.GetClock();
  const double now = Kind == WaitKind::Seconds ? clock.Time() : clock.UnscaledTime();
  scheduler.SuspendUntil(now + static_cast<double>(seconds), Kind);
}
template struct SecondsAwaiter<WaitKind::Seconds>;
template struct SecondsAwaiter<WaitKind::SecondsUnscaled>;

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->Suspend(WaitKind::PhysicsStep);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->Suspend(WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->SuspendUntil(&condition);
}

namespace {
constexpr uint64_t kSlotMask = 0xffffffffu;
// Timed waits stopped before their deadline stay queued until due; past this many the queues are
// rebuilt without them.
constexpr size_t kStaleTimersBeforeRebuild = 64;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

void RoutineScheduler::SuspendUntil(double wakeAt, WaitKind clock) {
  _suspendedFor = clock;
  _suspendedTarget.wakeAt = wakeAt;
}

void RoutineScheduler::SuspendUntil(const std::function<bool()>* condition) {
  _suspendedFor = WaitKind::Until;
  _suspendedTarget.condition = condition;
}

void RoutineScheduler::SuspendForChild(RoutineHandle child) {
  _suspendedFor = WaitKind::Routine;
  _suspendedTarget.child = child.id;
}

uint64_t RoutineScheduler::RunningOwner() const {
  const Entry* running = Find(_running);
  return running ? running->owner : 0;
}

RoutineHandle RoutineScheduler::Start(uint64_t owner, Routine routine) {
  return Run(owner, routine.Release());
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  const uint64_t slot = id & kSlotMask;
  if (slot >= _entries.size()) return nullptr;
  Entry& e = _entries[slot];
  return e.id == id && e.handle ? &e : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->Find(id);
}

RoutineHandle RoutineScheduler::Run(uint64_t owner, Routine::Handle handle) {
  if (!handle) return {};
  handle.promise().scheduler = this;
  uint32_t slot = 0;
  if (_freeSlots.empty()) {
    slot = static_cast<uint32_t>(_entries.size());
    _entries.emplace_back();
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  const uint64_t id = (++_starts << 32) | slot;
  _entries[slot] = Entry{handle, id, owner, {}, WaitKind::None, false};
  ++_live;
  Resume(_entries[slot], false);
  return Find(id) ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineScheduler::Resume(Entry& entry, bool keepNextFrame) {
  const uint64_t id = entry.id;
  Routine::Handle h = entry.handle;
  entry.wait = WaitKind::None;
  const uint64_t previous = _running;
  _running = id;
  _suspendedFor = WaitKind::None;
  h.resume();
  // Read at once: a routine started by the step that resumes here (a nested step) has suspended
  // and been read before the step goes on, so what is left is this step's own.
  const WaitKind kind = _suspendedFor;
  const WaitTarget target = _suspendedTarget;
  _suspendedFor = WaitKind::None;
  _running = previous;
  // The step may have started routines (the entries may have moved) or asked for its own stop.
  Entry& e = _entries[id & kSlotMask];
  if (h.done() || e.stopRequested) {
    Finish(e);
    return false;
  }
  e.wait = kind;
  e.target = target;
  if (keepNextFrame && kind == WaitKind::NextFrame) return true;
  Enqueue(e, _clock.FrameCount());
  return false;
}

void RoutineScheduler::Enqueue(Entry& e, int64_t frame) {
  const Waiting waiting{e.id, frame};
  switch (e.wait) {
    case WaitKind::NextFrame:
      _frame.Add(waiting);
      break;
    case WaitKind::Until:
    case WaitKind::Routine:
      _polled.Add(waiting);
      break;
    case WaitKind::Seconds:
      _scaledTimers.push_back({e.target.wakeAt, waiting});
      std::push_heap(_scaledTimers.begin(), _scaledTimers.end());
      break;
    case WaitKind::SecondsUnscaled:
      _unscaledTimers.push_back({e.target.wakeAt, waiting});
      std::push_heap(_unscaledTimers.begin(), _unscaledTimers.end());
      break;
    case WaitKind::PhysicsStep:
      _physics.Add(waiting);
      break;
    case WaitKind::EndOfFrame:
      _endOfFrame.Add(waiting);
      break;
    case WaitKind::None:
      break;  // suspended on something no pass resumes: it waits until stopped
  }
}

void RoutineScheduler::Finish(Entry& e) {
  if (!e.handle) return;
  if (e.wait == WaitKind::Seconds || e.wait == WaitKind::SecondsUnscaled) ++_staleTimers;
  e.handle.destroy();
  e.handle = {};
  e.wait = WaitKind::None;
  e.stopRequested = false;
  --_live;
  _freeSlots.push_back(static_cast<uint32_t>(e.id & kSlotMask));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* e = Find(handle.id);
  if (!e) return;
  if (e->id == _running || e->wait == WaitKind::None) {
    e->stopRequested = true;  // running now: destroyed when it next suspends
  } else {
    Finish(*e);
  }
}

void RoutineScheduler::StopOwner(uint64_t owner) {
  for (const Entry& e : _entries) {
    if (e.handle && e.owner == owner) Stop(RoutineHandle{e.id});
  }
}

void RoutineScheduler::StopAll() {
  for (const Entry& e : _entries) {
    if (e.handle) Stop(RoutineHandle{e.id});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e && !e->stopRequested;
}

size_t RoutineScheduler::Count() const {
  return _live;
}

bool RoutineScheduler::Due(const Entry& e) const {
  switch (e.wait) {
    case WaitKind::Seconds:
      return _clock.Time() + kDeadlineSlack >= e.target.wakeAt;
    case WaitKind::SecondsUnscaled:
      return _clock.UnscaledTime() + kDeadlineSlack >= e.target.wakeAt;
    case WaitKind::Until:
      return (*e.target.condition)();
    case WaitKind::Routine:
      return !IsRunning(RoutineHandle{e.target.child});
    default:
      return true;
  }
}

void RoutineScheduler::Collect(WaitList& list) {
  if (list.items.empty()) return;
  if (_batch.items.empty()) {
    _batch.items.swap(list.items);  // the list keeps the spare buffer
    _batch.sorted = list.sorted;
  } else {
    _batch.sorted = false;
    _batch.items.insert(_batch.items.end(), list.items.begin(), list.items.end());
    list.items.clear();
  }
  list.sorted = true;
}

void RoutineScheduler::DropStaleTimers() {
  if (_staleTimers <= kStaleTimersBeforeRebuild ||
      _staleTimers <= (_scaledTimers.size() + _unscaledTimers.size()) / 2) {
    return;
  }
  for (std::vector<Timed>* timers : {&_scaledTimers, &_unscaledTimers}) {
    timers->erase(std::remove_if(timers->begin(), timers->end(),
                                 [this](const Timed& t) { return !Find(t.waiting.id); }),
                  timers->end());
    std::make_heap(timers->begin(), timers->end());
  }
  _staleTimers = 0;
}

void RoutineScheduler::CollectDue(std::vector<Timed>& queue, double now) {
  while (!queue.empty() && now + kDeadlineSlack >= queue.front().wakeAt) {
    const Waiting waiting = queue.front().waiting;
    std::pop_heap(queue.begin(), queue.end());
    queue.pop_back();
    if (!Find(waiting.id)) {
      if (_staleTimers > 0) --_staleTimers;
      continue;
    }
    _batch.Add(waiting);
  }
}

void RoutineScheduler::ResumeBatch(bool framePass) {
  // A pass run from inside a routine's step (a nested frame) walks a batch of its own.
  std::vector<Waiting> walked;
  walked.swap(_batch.items);
  if (!_batch.sorted) std::sort(walked.begin(), walked.end());
  const int64_t frame = _clock.FrameCount();
  // A frame pass keeps the routines that wait for the next frame again where they are, in order.
  size_t kept = 0;
  for (const Waiting& w : walked) {
    Entry& e = _entries[w.id & kSlotMask];
    if (e.id != w.id || !e.handle) continue;  // stopped since it was queued
    if (framePass) {
      // The frame's waits resume from the frame after the one they suspended in.
      if (w.frame >= frame || (e.wait != WaitKind::NextFrame && !Due(e))) {
        Enqueue(e, w.frame);  // not yet: back in its list, for a later frame
        continue;
      }
      if (e.wait == WaitKind::Seconds || e.wait == WaitKind::SecondsUnscaled) {
        const double now = e.wait == WaitKind::Seconds ? _clock.Time() : _clock.UnscaledTime();
        e.handle.promise().overshoot = static_cast<float>(std::max(0.0, now - e.target.wakeAt));
      }
    }
    if (Resume(e, framePass)) walked[kept++] = {w.id, frame};
  }
  walked.resize(kept);
  if (!walked.empty()) {
    // Ahead of what the pass queued (routines it started, waits not yet over).
    std::vector<Waiting>& queued = _frame.items;
    _frame.sorted = _frame.sorted && (queued.empty() || walked.back().id < queued.front().id);
    if (queued.empty()) {
      queued.swap(walked);
    } else {
      queued.insert(queued.begin(), walked.begin(), walked.end());
    }
  }
  walked.clear();
  if (_batch.items.capacity() < walked.capacity()) _batch.items.swap(walked);
  _batch.sorted = true;
}

void RoutineScheduler::ResumeFrame() {
  ++_pass;
  // Everything a frame may resume, in the order of the routines' starts: the next-frame waits,
  // the polled conditions and child waits, and the timed waits that are due.
  Collect(_frame);
  Collect(_polled);
  DropStaleTimers();
  CollectDue(_scaledTimers, _clock.Time());
  CollectDue(_unscaledTimers, _clock.UnscaledTime());
  ResumeBatch(true);
}

void RoutineScheduler::ResumePhysicsStep() {
  ++_pass;
  Collect(_physics);
  ResumeBatch(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++_pass;
  Collect(_endOfFrame);
  ResumeBatch(false);
}

}  // namespace engine
