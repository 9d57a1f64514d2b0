/*
 * Checks the rules a request must meet before it is sent. CheckRequest returns an empty string for
 * an acceptable request and otherwise a short reason. Changing one part of a request at a time
 * shows which address or header is refused.
 */
#include "engine/net/RequestCheck.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(RequestCheck, AcceptsHttpsAnywhereAndHttpOnlyOnLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://analytics.example/api/x", true},
      {"HTTPS://Analytics.Example:8443/api", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://127.3.2.1/api", true},
      {"http://localhost:1/", true},
      {"http://[::1]:9000/x", true},
      {"http://analytics.example/api", false},
      {"http://127.0.0.1.example/api", false},
      {"http://128.0.0.1/api", false},
      {"http://127.0.0.256/api", false},
      {"ftp://127.0.0.1/file", false},
      {"https://user:pw@analytics.example/", false},
      {"https://analytics.example/a b", false},
      {"https:///path", false},
      {"analytics.example/api", false},
      {"https://analytics.example:80a/", false},
  };
  for (const Case& c : cases) {
    HttpRequest request;
    request.url = c.url;
    EXPECT_EQ(CheckRequest(request).empty(), c.allowed) << c.url;
  }
}

TEST(RequestCheck, RefusesLineBreaksInAddressAndHeaders) {
  HttpRequest request;
  request.url = "https://analytics.example/api";
  request.headers = {{"Authorization", "Basic abc"}};
  EXPECT_EQ(CheckRequest(request), "");

  // A carriage return or a line feed alone is enough for refusal, wherever it stands in the value.
  for (const char* bad : {"Basic abc\r\nX-Injected: 1", "abc\n", "a\rb"}) {
    request.headers = {{"Authorization", bad}};
    std::string problem = CheckRequest(request);
    EXPECT_EQ(problem, "malformed header");
    EXPECT_EQ(problem.find("abc"), std::string::npos) << "the reason never quotes a value";
  }
  request.headers = {{"X-Bad\r\nName", "v"}};
  EXPECT_FALSE(CheckRequest(request).empty());
  // The colon separates name from value, so a name cannot contain one.
  request.headers = {{"Colon:Name", "v"}};
  EXPECT_FALSE(CheckRequest(request).empty());
  request.headers = {};
  request.url = "https://analytics.example/api\r\nHost: other";
  EXPECT_FALSE(CheckRequest(request).empty());
}

}  // namespace
}  // namespace engine::net
