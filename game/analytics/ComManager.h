#pragma once
// The play-time reporter: posts the length of each foreground period to the studio's service,
// measured on a monotonic clock from the last focus gain (or Init) to the next focus loss.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/analytics/AnalyticsClock.h"

namespace TolvekCore::Analytics {
class StudioPoster;
}

namespace TolvekCore::Utility {

class ComManager : public engine::Component {
 public:
  static constexpr const char* OsTypeAndroid = "android";
  static constexpr const char* OsTypeIos = "ios";
  static constexpr const char* Path = "/api/installations/player_play_time";

  // The body of one report.
  struct SendData {
    std::string app_id;
    std::string player_id;
    std::string milli_seconds;
    std::string os_type;
    std::string version;

    std::string ToJson() const;
  };

  // The poster carries the service host and the authorization key.
  void Init(const std::string& appID, std::shared_ptr<Analytics::StudioPoster> poster);
  void OnApplicationFocus(bool hasFocus) override;
  void Send();

  // The process's record, replaced at each Init.
  static SendData& Data();

 private:
  void SetOsType();

  std::shared_ptr<Analytics::StudioPoster> _poster;
  Analytics::AnalyticsClock::Monotonic::time_point _startedDatetime{};
};

// The player identifier, created once: a random GUID in its 36-character hyphenated form.
std::string NewGuid();

}  // namespace TolvekCore::Utility
