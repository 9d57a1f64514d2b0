/*
 * Sends posts through the HTTP client and keeps the undelivered ones for another try. Post sends
 * at once, Delivered handles the outcome of first tries and retries alike, and RetryDue, which has
 * to be called repeatedly, sends one kept post at a time. The callbacks hold a shared pointer to
 * the poster, so a shared_ptr must own it before anything is sent.
 */
#include "game/analytics/StudioPoster.h"

#include "game/analytics/AnalyticsClock.h"

namespace TolvekCore::Analytics {

using engine::net::HttpOutcome;

StudioPoster::StudioPoster(engine::net::HttpClient* http, engine::publisher::KitStorage& storage,
                           std::string host, std::string authorizationKey, Options options)
    : _http(host.empty() ? nullptr : http),
      _host(host.size() > 1 && host.back() == '/' ? host.substr(0, host.size() - 1) : host),
      _authorizationKey(std::move(authorizationKey)),
      _options(options),
      _outbox(storage),
      _retryDelay(options.firstRetryDelay) {}

engine::net::HttpRequest StudioPoster::Request(std::string_view path, std::string body) const {
  engine::net::HttpRequest request;
  request.method = "POST";
  request.url = _host + std::string(path);
  request.headers = {{"Authorization", "Basic " + _authorizationKey},
                     {"Content-Type", "application/json"},
                     {"Accept", "*/*"}};
  request.body = std::move(body);
  return request;
}

void StudioPoster::Post(std::string_view path, std::string body) {
  if (!_http) return;
  Outbox::Post post{std::string(path), body};
  _http->Send(Request(path, std::move(body)),
              [self = shared_from_this(),
               post = std::move(post)](const engine::net::HttpResponse& response) mutable {
                self->Delivered(response, std::move(post), false);
              });
}

void StudioPoster::RetryDue() {
  if (_retryInFlight || _outbox.Empty() || !_http) return;
  if (AnalyticsClock::MonotonicNow() < _nextRetryAt) return;
  _retryInFlight = true;
  // A copy is sent and the original stays in the outbox until an answer comes, so a failed retry
  // need not be added again.
  Outbox::Post post = _outbox.Oldest();
  _http->Send(Request(post.path, post.body),
              [self = shared_from_this(), post](const engine::net::HttpResponse& response) mutable {
                self->Delivered(response, std::move(post), true);
              });
}

void StudioPoster::Delivered(const engine::net::HttpResponse& response, Outbox::Post post,
                             bool wasRetry) {
  Clock::time_point now = AnalyticsClock::MonotonicNow();
  if (wasRetry) _retryInFlight = false;
  if (response.outcome == HttpOutcome::NotDelivered) {
    if (wasRetry) {
      _nextRetryAt = now + _retryDelay;
      // With the default options the waits are 2, 4, 8 seconds and so on up to 256, then 300.
      _retryDelay = std::min(_retryDelay * 2, _options.maxRetryDelay);
    } else {
      // Only the first post to wait sets the time, so this test must come before Add; later
      // failures do not push the retry back.
      if (_outbox.Empty()) _nextRetryAt = now + _retryDelay;
      _outbox.Add(std::move(post));
    }
    return;
  }
  // The service is reachable again: what waits may go now.
  if (wasRetry && !_outbox.Empty() && _outbox.Oldest().path == post.path &&
      _outbox.Oldest().body == post.body) {
    // Dropped only while the front still equals the post just answered, so a different front is
    // not lost.
    _outbox.DropOldest();
  }
  _retryDelay = _options.firstRetryDelay;
  _nextRetryAt = now;
}

}  // namespace TolvekCore::Analytics
