/*
 * Registers the components under the names given here. The work sits in the initialiser of a
 * function-local static, so repeated or concurrent calls register each type just once.
 */
#include "game/analytics/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/analytics/OpenURL.h"
#include "game/analytics/PublisherEventManager.h"
#include "game/analytics/TolvekPlatformManager.h"

namespace TolvekCore {

void RegisterAnalyticsTypes() {
  static const bool registered = [] {
    engine::RegisterComponent<Managers::PublisherEventManager>("PublisherEventManager");
    engine::RegisterComponent<Utility::TolvekPlatformManager>("TolvekPlatformManager");
    engine::RegisterComponent<Utility::OpenURL>("OpenURL");
    return true;
  }();
  (void)registered;
}

}  // namespace TolvekCore
