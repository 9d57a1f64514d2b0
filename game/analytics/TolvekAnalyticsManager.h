#pragma once
// The studio analytics client's consumer: a routine on the main thread that checks deadlines,
// drains the event queues and posts a batch, at most about a second after an event is recorded.
// On quit every open spanning event is closed and everything queued is posted at once.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace TolvekCore::Analytics {

class StudioPoster;

class TolvekAnalyticsManager : public engine::Component {
 public:
  // The poster sends the batches; it holds the service host and the authorization key.
  void Init(const std::string& appID, std::shared_ptr<StudioPoster> poster);

  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine AnalyticsLoop();

  std::shared_ptr<StudioPoster> _poster;
};

}  // namespace TolvekCore::Analytics
