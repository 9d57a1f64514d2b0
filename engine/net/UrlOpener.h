#pragma once
// Opening a web address in the system's browser. The host installs the way to do it; without
// one (headless runs, tests) the request is only logged.
#include <functional>
#include <string>
#include <string_view>

namespace engine::net {

using UrlOpenHandler = std::function<void(const std::string& url)>;

void SetUrlOpenHandler(UrlOpenHandler handler);
// Only http and https addresses are handed on.
bool OpenUrl(std::string_view url);

}  // namespace engine::net
