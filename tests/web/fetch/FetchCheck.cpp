// Runs the engine's HTTP client in a browser page: a post to the page's own server (answered),
// one to a closed loopback port (not delivered) and one to a plain-http outside address (refused
// before sending). Each outcome is printed to the console and kept in Module.fetchResults.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace {

EM_JS(char*, PageOrigin, (), { return allocateUTF8(location.origin); });

EM_JS(void, Report, (const char* line), {
  var text = UTF8ToString(line);
  console.log(text);
  (Module.fetchResults = Module.fetchResults || []).push(text);
});

const char* OutcomeName(engine::net::HttpOutcome outcome) {
  switch (outcome) {
    case engine::net::HttpOutcome::Answered:
      return "answered";
    case engine::net::HttpOutcome::NotDelivered:
      return "not delivered";
    case engine::net::HttpOutcome::Unanswered:
      return "unanswered";
    case engine::net::HttpOutcome::Rejected:
      return "rejected";
  }
  return "?";
}

void Send(engine::net::HttpClient& client, const std::string& name, std::string url) {
  engine::net::HttpRequest request;
  request.url = std::move(url);
  request.headers = {{"Content-Type", "application/json"}, {"X-Check", "fetch"}};
  request.body = "{\"ping\":1}";
  client.Send(std::move(request), [name](const engine::net::HttpResponse& response) {
    std::string line = "fetch " + name + ": " + OutcomeName(response.outcome) + " " +
                       std::to_string(response.status) + " " + response.body;
    Report(line.c_str());
  });
}

}  // namespace

int main() {
  static std::unique_ptr<engine::net::HttpClient> client = engine::net::CreateHttpClient();
  char* origin = PageOrigin();
  Send(*client, "echo", std::string(origin) + "/echo");
  std::free(origin);
  Send(*client, "closed", "http://127.0.0.1:9/echo");
  Send(*client, "outside", "http://outside.invalid/echo");
  emscripten_set_main_loop([] { client->Poll(); }, 0, 1);
}
