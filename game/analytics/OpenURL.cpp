/*
 * Passes the authored address to the engine's opener as it stands.
 */
#include "game/analytics/OpenURL.h"

#include "engine/net/UrlOpener.h"

namespace TolvekCore::Utility {

void OpenURL::Open() {
  engine::net::OpenUrl(url);
}

}  // namespace TolvekCore::Utility
