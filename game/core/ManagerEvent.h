#pragma once
// A manager's event list: an engine event list that knows its own name and reports each raise to
// the trace sink before its listeners run.
#include "engine/core/Event.h"
#include "game/core/TraceSink.h"

namespace TolvekCore {

template <typename... Args>
class ManagerEvent : public engine::Event<Args...> {
 public:
  explicit ManagerEvent(const char* name) : _name(name) {}

  const char* Name() const { return _name; }

  void Invoke(Args... args) const {
    if (Diagnostics::TraceSink* sink = Diagnostics::CurrentTraceSink()) {
      sink->ManagerEventRaised(_name);
    }
    engine::Event<Args...>::Invoke(args...);
  }

 private:
  const char* _name;
};

}  // namespace TolvekCore
