/*
 * Checks an address, then passes it to one process-wide handler or logs it when none is set. Both
 * return true, so true means accepted, not opened.
 */
#include "engine/net/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/net/RequestCheck.h"

namespace engine::net {

namespace {
// Built on first use, so static initialisation order does not matter.
UrlOpenHandler& Handler() {
  static UrlOpenHandler handler;
  return handler;
}
}  // namespace

void SetUrlOpenHandler(UrlOpenHandler handler) {
  Handler() = std::move(handler);
}

bool OpenUrl(std::string_view url) {
  UrlParts parts;
  if (HasLineBreak(url) || !ParseUrl(url, parts) ||
      (parts.scheme != "http" && parts.scheme != "https")) {
    Log::Warning("OpenUrl", "not a web address");
    return false;
  }
  if (Handler()) {
    Handler()(std::string(url));
  } else {
    Log::Info("OpenUrl", url);
  }
  return true;
}

}  // namespace engine::net
