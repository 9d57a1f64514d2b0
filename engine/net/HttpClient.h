#pragma once
// An asynchronous HTTP client. Requests run in the background (a worker thread on desktop, the
// browser's fetch on the web); completions are delivered only by Poll, on the thread that calls
// it, so game code never sees another thread. Sending never blocks.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

enum class HttpOutcome : uint8_t {
  // The server answered; `status` holds its status code, whatever it is.
  Answered,
  // Nothing reached the server: no connection, a connect timeout, the client's queue full or
  // shut down. Sending it again cannot duplicate it.
  NotDelivered,
  // The request went out but no complete answer came back (total timeout, connection lost).
  // The server may have acted on it.
  Unanswered,
  // Refused before sending: a malformed or insecure address, or a header with a line break.
  Rejected,
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::NotDelivered;
  int status = 0;
  // At most HttpClientOptions::maxResponseBytes of the answer.
  std::string body;
  // A short reason for the failure; never holds request headers.
  std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpClientOptions {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
  // Requests queued or running at once; more are refused as NotDelivered.
  size_t maxPending = 64;
  size_t maxResponseBytes = size_t{64} * 1024;
};

class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kShutdownDrain{2000};

  virtual ~HttpClient() = default;

  // Queues the request. The callback (if any) runs exactly once, from Poll or Shutdown.
  virtual void Send(HttpRequest request, HttpCallback callback = {}) = 0;
  // Runs the callbacks of the requests that finished before this call began.
  virtual void Poll() = 0;
  // Stops taking requests, lets running ones finish for at most `drain`, abandons the rest and
  // runs every outstanding callback. Later sends complete as NotDelivered.
  virtual void Shutdown(std::chrono::milliseconds drain = kShutdownDrain) = 0;
  // Requests sent whose callbacks have not run yet.
  virtual size_t Outstanding() const = 0;
};

// The platform's client.
std::unique_ptr<HttpClient> CreateHttpClient(const HttpClientOptions& options = {});

}  // namespace engine::net
