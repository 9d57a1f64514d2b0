#pragma once
// Posts JSON bodies to the studio's service without waiting for the answer. A post that never
// reached the server goes to the outbox and is retried later with back-off, oldest first; a post
// the server answered, whatever the status, or that went out unanswered, is never sent again,
// since the service has no way to tell a repeated batch from a new one.
//
// Post may be called from any thread; the callbacks and RetryDue run on the main thread.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/publisher/KitStorage.h"
#include "game/analytics/Outbox.h"

namespace TolvekCore::Analytics {

class StudioPoster : public std::enable_shared_from_this<StudioPoster> {
 public:
  struct Options {
    std::chrono::milliseconds firstRetryDelay{2000};
    std::chrono::milliseconds maxRetryDelay{300000};
  };

  // `host` is the service's base address ("https://host"); with an empty host or no client
  // nothing is sent.
  StudioPoster(engine::net::HttpClient* http, engine::publisher::KitStorage& storage,
               std::string host, std::string authorizationKey, Options options);
  StudioPoster(engine::net::HttpClient* http, engine::publisher::KitStorage& storage,
               std::string host, std::string authorizationKey)
      : StudioPoster(http, storage, std::move(host), std::move(authorizationKey), Options{}) {}

  void Post(std::string_view path, std::string body);
  // Sends the oldest kept post once its retry time has come; cheap when there is none.
  void RetryDue();

  size_t OutboxCount() const { return _outbox.Count(); }

 private:
  using Clock = std::chrono::steady_clock;

  engine::net::HttpRequest Request(std::string_view path, std::string body) const;
  void Delivered(const engine::net::HttpResponse& response, Outbox::Post post, bool wasRetry);

  engine::net::HttpClient* const _http;
  const std::string _host;
  const std::string _authorizationKey;
  const Options _options;

  // Main thread only.
  Outbox _outbox;
  bool _retryInFlight = false;
  Clock::time_point _nextRetryAt{};
  std::chrono::milliseconds _retryDelay;
};

}  // namespace TolvekCore::Analytics
