#pragma once
// The checks every backend applies before a request leaves the process: https everywhere except
// loopback addresses, and no line breaks that could smuggle extra header lines.
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace engine::net {

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // without brackets for IPv6
  std::string port;    // empty when not given
  std::string path;    // from the first '/', may be empty
};

bool ParseUrl(std::string_view url, UrlParts& out);
// localhost, 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);
bool HasLineBreak(std::string_view text);
// Empty when the request may be sent; otherwise why not (the text never quotes header values).
std::string CheckRequest(const HttpRequest& request);

}  // namespace engine::net
