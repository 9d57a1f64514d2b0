// The client of builds without a network backend yet (the web build until its fetch backend
// lands): every request completes as not delivered, so callers keep what they wanted to send.
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/RequestCheck.h"

namespace engine::net {

namespace {

class OfflineHttpClient final : public HttpClient {
 public:
  void Send(HttpRequest request, HttpCallback callback) override {
    HttpResponse response;
    response.error = CheckRequest(request);
    response.outcome = response.error.empty() ? HttpOutcome::NotDelivered : HttpOutcome::Rejected;
    if (response.error.empty()) response.error = "no network backend";
    _completed.push_back({std::move(callback), std::move(response)});
  }

  void Poll() override {
    std::vector<Completion> delivering;
    delivering.swap(_completed);
    for (Completion& c : delivering) {
      if (c.callback) c.callback(c.response);
    }
  }

  void Shutdown(std::chrono::milliseconds) override { Poll(); }
  size_t Outstanding() const override { return _completed.size(); }

 private:
  struct Completion {
    HttpCallback callback;
    HttpResponse response;
  };
  std::vector<Completion> _completed;
};

}  // namespace

std::unique_ptr<HttpClient> CreateHttpClient(const HttpClientOptions&) {
  return std::make_unique<OfflineHttpClient>();
}

}  // namespace engine::net
