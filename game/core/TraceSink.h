#pragma once
// What the game reports to an observer of its flow (the simulator's trace): bus messages, game
// state changes, manager event lists raised, save records written and level loads. Nothing is
// reported while no sink is set, and reporting costs only a null test then.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TolvekCore::Diagnostics {

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void MessagePublished(std::string_view className,
                                const nlohmann::ordered_json& fields) = 0;
  virtual void GameStateChanged(int from, int to) = 0;
  virtual void ManagerEventRaised(std::string_view name) = 0;
  virtual void RecordWritten(std::string_view path, std::string_view text) = 0;
  virtual void LevelLoaded(int index, std::string_view listName) = 0;
};

TraceSink* CurrentTraceSink();
// The sink stays owned by the caller; pass null to stop reporting.
void SetTraceSink(TraceSink* sink);

}  // namespace TolvekCore::Diagnostics
