#pragma once
// Sets up the studio services when it is created: reads the platform settings, then adds the
// play-time reporter and (when the remote switch allows) the studio analytics client to its
// object. Created before the managers boot, so the first level event carries the player id.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace TolvekCore::Analytics {
class StudioPoster;
}

namespace TolvekCore::Utility {

class TolvekPlatformManager : public engine::Component {
 public:
  // Authored.
  bool canAddComManager = true;
  bool canAddAnalytics = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("canAddComManager", canAddComManager);
    v("canAddAnalytics", canAddAnalytics);
  }

  void Awake() override;

  const std::string& AppID() const { return _appId; }

 private:
  std::string _appId;
  std::shared_ptr<Analytics::StudioPoster> _poster;
};

}  // namespace TolvekCore::Utility
