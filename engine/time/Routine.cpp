#include "engine/time/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Rounding slack for deadlines: far below a frame, far above float noise in summed deltas.
constexpr double kDeadlineSlack = 1e-5;

void Suspend(Routine::promise_type& p, WaitKind kind) {
  p.wait = kind;
  p.suspendFrame = p.scheduler->GetClock().FrameCount();
  p.suspendPass = p.scheduler->CurrentPass();
  p.overshoot = 0.0f;
}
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
  Routine::promise_type& p = parent.promise();
  RoutineScheduler* scheduler = p.scheduler;
  started = scheduler->Start(p.owner, Routine(child));
  if (!started) return false;  // the child ended in its first step: carry on at once
  Suspend(p, WaitKind::Routine);
  p.child = started;
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  Suspend(h.promise(), WaitKind::NextFrame);
}

template <WaitKind Kind>
void SecondsAwaiter<Kind>::await_suspend(Routine::Handle h) {
  handle = h;
  Routine::promise_type& p = h.promise();
  Suspend(p, Kind);
  const Clock& clock = p.scheduler->GetClock();
  double now = Kind == WaitKind::Seconds ? clock.Time() : clock.UnscaledTime();
  p.wakeAt = now + static_cast<double>(seconds);
}
template struct SecondsAwaiter<WaitKind::Seconds>;
template struct SecondsAwaiter<WaitKind::SecondsUnscaled>;

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
  Suspend(h.promise(), WaitKind::PhysicsStep);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  Suspend(h.promise(), WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  Routine::promise_type& p = h.promise();
  Suspend(p, WaitKind::Until);
  p.condition = &condition;
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(uint64_t owner, Routine routine) {
  return Run(owner, routine.Release());
}

RoutineHandle RoutineScheduler::Run(uint64_t owner, Routine::Handle handle) {
  if (!handle) return {};
  Routine::promise_type& p = handle.promise();
  p.scheduler = this;
  p.owner = owner;
  _entries.push_back(Entry{handle, ++_nextId, owner, false});
  size_t index = _entries.size() - 1;
  uint64_t id = _entries[index].id;
  ++_depth;
  Resume(index);
  --_depth;
  bool alive = false;
  // The entry may have moved if the first step started other routines; it is still at `index`.
  alive = _entries[index].handle && _entries[index].id == id;
  return alive ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(size_t index) {
  int previous = _running;
  _running = static_cast<int>(index);
  Routine::Handle h = _entries[index].handle;
  h.resume();
  _running = previous;
  if (h.done() || _entries[index].stopRequested) Finish(index);
}

void RoutineScheduler::Finish(size_t index) {
  Entry& e = _entries[index];
  if (!e.handle) return;
  e.handle.destroy();
  e.handle = {};
  ++_dead;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (size_t i = 0; i < _entries.size(); ++i) {
    Entry& e = _entries[i];
    if (e.id != handle.id || !e.handle) continue;
    if (static_cast<int>(i) == _running || e.handle.promise().wait == WaitKind::None) {
      e.stopRequested = true;  // running now: destroyed when it next suspends
    } else {
      Finish(i);
    }
    return;
  }
}

void RoutineScheduler::StopOwner(uint64_t owner) {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].handle && _entries[i].owner == owner) Stop(RoutineHandle{_entries[i].id});
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].handle) Stop(RoutineHandle{_entries[i].id});
  }
  if (_depth == 0 && _running < 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const Entry& e : _entries) {
    if (e.id == handle.id) return e.handle && !e.stopRequested;
  }
  return false;
}

size_t RoutineScheduler::Count() const {
  return _entries.size() - _dead;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, WaitKind phase) const {
  if (p.suspendPass >= _pass) return false;
  switch (p.wait) {
    case WaitKind::NextFrame:
    case WaitKind::Seconds:
    case WaitKind::SecondsUnscaled:
    case WaitKind::Until:
    case WaitKind::Routine:
      if (phase != WaitKind::NextFrame || p.suspendFrame >= _clock.FrameCount()) return false;
      break;
    default:
      if (p.wait != phase) return false;
  }
  switch (p.wait) {
    case WaitKind::Seconds:
      return _clock.Time() + kDeadlineSlack >= p.wakeAt;
    case WaitKind::SecondsUnscaled:
      return _clock.UnscaledTime() + kDeadlineSlack >= p.wakeAt;
    case WaitKind::Until:
      return (*p.condition)();
    case WaitKind::Routine:
      return !IsRunning(p.child);
    default:
      return true;
  }
}

template <typename Phase>
void RoutineScheduler::ResumeWhere(Phase phase) {
  ++_pass;
  ++_depth;
  // Routines started during this pass run their first step at once and wait for the next pass.
  size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (!_entries[i].handle) continue;
    Routine::promise_type& p = _entries[i].handle.promise();
    if (!Ready(p, phase)) continue;
    if (p.wait == WaitKind::Seconds) {
      p.overshoot = static_cast<float>(std::max(0.0, _clock.Time() - p.wakeAt));
    } else if (p.wait == WaitKind::SecondsUnscaled) {
      p.overshoot = static_cast<float>(std::max(0.0, _clock.UnscaledTime() - p.wakeAt));
    }
    p.wait = WaitKind::None;
    Resume(i);
  }
  --_depth;
  if (_depth == 0) Compact();
}

void RoutineScheduler::ResumeFrame() {
  ResumeWhere(WaitKind::NextFrame);
}
void RoutineScheduler::ResumePhysicsStep() {
  ResumeWhere(WaitKind::PhysicsStep);
}
void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere(WaitKind::EndOfFrame);
}

void RoutineScheduler::Compact() {
  if (_dead == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].handle) _entries[out++] = _entries[i];
  }
  _entries.resize(out);
  _dead = 0;
}

}  // namespace engine
