/*
 * Splits an address into scheme, host, port and path, then judges a request by those parts.
 * CheckRequest tests method, address, scheme and headers in that order and returns the first
 * failure as text. Its plain http rule relies on ParseUrl having lower-cased the host and stripped
 * IPv6 brackets, because IsLoopbackHost compares exact text.
 */
#include "engine/net/RequestCheck.h"

#include <cctype>

namespace engine::net {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_';
}

}  // namespace

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool ParseUrl(std::string_view url, UrlParts& out) {
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return false;
  out.scheme = Lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  out.path = authorityEnd == std::string_view::npos ? "" : std::string(rest.substr(authorityEnd));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view portText;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    out.host = Lower(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      portText = after.substr(1);
    }
    for (char c : out.host) {
      if (std::isxdigit(static_cast<unsigned char>(c)) == 0 && c != ':' && c != '.') return false;
    }
  } else {
    // Splitting at the first colon refuses IPv6 without brackets: "::1" leaves an empty host, and
    // "fe80::1" leaves ":1" as a port.
    size_t colon = authority.find(':');
    out.host = Lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    for (char c : out.host) {
      if (!IsHostChar(c)) return false;
    }
  }
  if (out.host.empty()) return false;
  if (!portText.empty() && (!IsDigits(portText) || portText.size() > 5)) return false;
  out.port = std::string(portText);
  for (char c : out.path) {
    // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
    // characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  if (host.substr(0, 4) != "127.") return false;
  int parts = 0;
  size_t start = 0;
  while (start <= host.size()) {
    size_t dot = host.find('.', start);
    std::string_view part = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // The length test comes before std::stoi, which would throw on a number too big for int.
    if (!IsDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

std::string CheckRequest(const HttpRequest& request) {
  if (request.method != "POST" && request.method != "GET" && request.method != "PUT") {
    return "unsupported method";
  }
  UrlParts url;
  if (HasLineBreak(request.url) || !ParseUrl(request.url, url)) return "malformed address";
  if (url.scheme == "http") {
    if (!IsLoopbackHost(url.host)) return "plain http is allowed only to loopback addresses";
  } else if (url.scheme != "https") {
    return "unsupported scheme";
  }
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
        HasLineBreak(value)) {
      return "malformed header";
    }
  }
  return {};
}

}  // namespace engine::net
