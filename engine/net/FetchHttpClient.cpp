// The web build's client: the browser's fetch (through Emscripten's fetch API), which never
// blocks the page. Completions are kept until Poll, like every other backend.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <list>

#include "engine/net/HttpClient.h"
#include "engine/net/RequestCheck.h"

namespace engine::net {

namespace {

class FetchHttpClient final : public HttpClient {
 public:
  explicit FetchHttpClient(const HttpClientOptions& options) : _options(options) {}
  ~FetchHttpClient() override { Shutdown(std::chrono::milliseconds{0}); }

  void Send(HttpRequest request, HttpCallback callback) override {
    HttpResponse refused;
    refused.error = CheckRequest(request);
    if (!refused.error.empty()) {
      refused.outcome = HttpOutcome::Rejected;
      _completed.push_back({std::move(callback), std::move(refused)});
      return;
    }
    if (_shutDown || _inFlight.size() >= _options.maxPending) {
      refused.outcome = HttpOutcome::NotDelivered;
      refused.error = _shutDown ? "client shut down" : "too many requests pending";
      _completed.push_back({std::move(callback), std::move(refused)});
      return;
    }
    Flight& flight = _inFlight.emplace_back();
    flight.owner = this;
    flight.request = std::move(request);
    flight.callback = std::move(callback);
    flight.startedMs = emscripten_get_now();
    // The header list the fetch API takes: name, value, ..., null. The strings live in the flight.
    for (const auto& [name, value] : flight.request.headers) {
      flight.headerPointers.push_back(name.c_str());
      flight.headerPointers.push_back(value.c_str());
    }
    flight.headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, flight.request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(_options.totalTimeout.count());
    attr.requestHeaders = flight.headerPointers.data();
    attr.requestData = flight.request.body.data();
    attr.requestDataSize = flight.request.body.size();
    attr.userData = &flight;
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    flight.fetch = emscripten_fetch(&attr, flight.request.url.c_str());
  }

  void Poll() override {
    std::vector<Completion> delivering;
    delivering.swap(_completed);
    for (Completion& c : delivering) {
      if (c.callback) c.callback(c.response);
    }
  }

  // The page cannot wait: requests still in flight are abandoned (they may yet reach the
  // server, so they complete as unanswered, never as safe to resend).
  void Shutdown(std::chrono::milliseconds) override {
    _shutDown = true;
    while (!_inFlight.empty()) {
      Flight& flight = _inFlight.front();
      if (flight.fetch) {
        flight.fetch->userData = nullptr;      // an abort may report back: nobody is listening
        emscripten_fetch_close(flight.fetch);  // cancels it
      }
      HttpResponse response;
      response.outcome = HttpOutcome::Unanswered;
      response.error = "abandoned at shutdown";
      _completed.push_back({std::move(flight.callback), std::move(response)});
      _inFlight.pop_front();
    }
    Poll();
  }

  size_t Outstanding() const override { return _inFlight.size() + _completed.size(); }

 private:
  struct Flight {
    FetchHttpClient* owner = nullptr;
    HttpRequest request;
    HttpCallback callback;
    std::vector<const char*> headerPointers;
    emscripten_fetch_t* fetch = nullptr;
    double startedMs = 0.0;
  };
  struct Completion {
    HttpCallback callback;
    HttpResponse response;
  };

  static void Finished(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<Flight*>(fetch->userData);
    if (flight) flight->owner->Complete(*flight, *fetch);
  }

  void Complete(Flight& flight, const emscripten_fetch_t& fetch) {
    HttpResponse response;
    if (fetch.status != 0) {
      response.outcome = HttpOutcome::Answered;
      response.status = fetch.status;
      size_t size = std::min<size_t>(fetch.numBytes, _options.maxResponseBytes);
      if (fetch.data) response.body.assign(fetch.data, size);
    } else {
      // The browser says only that no answer came: past the total timeout the request may have
      // reached the server; before it, the connection itself failed.
      double elapsed = emscripten_get_now() - flight.startedMs;
      bool timedOut = elapsed >= static_cast<double>(_options.totalTimeout.count());
      response.outcome = timedOut ? HttpOutcome::Unanswered : HttpOutcome::NotDelivered;
      response.error = timedOut ? "timed out" : "no connection";
    }
    _completed.push_back({std::move(flight.callback), std::move(response)});
    emscripten_fetch_close(flight.fetch);
    for (auto it = _inFlight.begin(); it != _inFlight.end(); ++it) {
      if (&*it == &flight) {
        _inFlight.erase(it);
        break;
      }
    }
  }

  HttpClientOptions _options;
  std::list<Flight> _inFlight;  // a list: each flight's address is its fetch's user data
  std::vector<Completion> _completed;
  bool _shutDown = false;
};

}  // namespace

std::unique_ptr<HttpClient> CreateHttpClient(const HttpClientOptions& options) {
  return std::make_unique<FetchHttpClient>(options);
}

}  // namespace engine::net
#endif
