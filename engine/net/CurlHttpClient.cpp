// The desktop client: one worker thread runs every transfer through a libcurl multi handle, so a
// slow or hanging server holds up neither the frame loop nor the other requests.
#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/RequestCheck.h"

namespace engine::net {

namespace {

// call_once lets clients be constructed on several threads while the global setup runs a single
// time.
void InitializeCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Everything one request needs while libcurl works on it. The easy handle keeps raw pointers to
// this object, its header list and its body, so it lives on the heap at a fixed address until the
// handle is out of the multi handle.
struct Transfer {
  HttpRequest request;
  HttpCallback callback;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string responseBody;
  size_t maxResponseBytes = 0;

  ~Transfer() {
    // The handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Cannot wrap below 0, as the append never takes the body past the limit.
  size_t room = transfer->maxResponseBytes - transfer->responseBody.size();
  transfer->responseBody.append(data, bytes < room ? bytes : room);
  // Reports the whole chunk as consumed even when part was dropped; a smaller count would make
  // libcurl fail the transfer. With a limit of 10 and 8 bytes held, a chunk of 5 adds 2 and still
  // returns 5, so an oversized body arrives cut short but Answered.
  return bytes;
}

// Whether any byte of the request left this process: until then a retry cannot duplicate it.
bool RequestWentOut(CURL* easy) {
  long requestBytes = 0;
  curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes);
  // A failed name lookup, connection or TLS handshake leaves the count at 0.
  return requestBytes > 0;
}

// Requests pass from Send through _incoming to the worker's _active list, and their results
// through _completed to Poll, which runs the callbacks on its caller's thread. The mutex guards
// the two queues, the counters and the flags; it is not held during network work or callbacks.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(const HttpClientOptions& options) : _options(options) {
    InitializeCurlOnce();
    _multi = curl_multi_init();
    // Started in the constructor body, when all members exist: _worker is declared before the
    // mutex and queues that Run uses at once.
    _worker = std::thread([this] { Run(); });
  }

  ~CurlHttpClient() override {
    // Joins the worker, which has by then released its transfers, so the multi handle is no longer
    // in use when it is cleaned up.
    Shutdown(kShutdownDrain);
    curl_multi_cleanup(_multi);
  }

  void Send(HttpRequest request, HttpCallback callback) override {
    std::string problem = CheckRequest(request);
    std::unique_lock lock(_mutex);
    // Refused requests count too: their callback also goes through _completed, and Poll subtracts
    // it there. Send itself never runs a callback.
    ++_outstanding;
    if (!problem.empty()) {
      Complete(std::move(callback), HttpOutcome::Rejected, std::move(problem));
    } else if (_shuttingDown) {
      // The limit covers queued and running transfers, not completions still waiting for Poll.
      Complete(std::move(callback), HttpOutcome::NotDelivered, "client shut down");
    } else if (_incoming.size() + _running >= _options.maxPending) {
      Complete(std::move(callback), HttpOutcome::NotDelivered, "too many requests pending");
    } else {
      auto transfer = std::make_unique<Transfer>();
      transfer->request = std::move(request);
      transfer->callback = std::move(callback);
      _incoming.push_back(std::move(transfer));
      // Released first, so the woken worker does not run straight into a held mutex.
      lock.unlock();
      curl_multi_wakeup(_multi);
    }
  }

  void Poll() override {
    {
      std::lock_guard lock(_mutex);
      if (_completed.empty()) return;
      // Taking the batch out under the lock lets callbacks run without it; a callback that calls
      // Send would otherwise deadlock on the mutex.
      _delivering.swap(_completed);
    }
    for (Completion& c : _delivering) {
      if (c.callback) c.callback(c.response);
    }
    size_t delivered = _delivering.size();
    _delivering.clear();
    std::lock_guard lock(_mutex);
    // Subtracted after the callbacks, so a request still counts as outstanding while its own
    // callback runs. With 3 outstanding and 2 completed, the callbacks see 3 and later callers 1.
    _outstanding -= delivered;
  }

  void Shutdown(std::chrono::milliseconds drain) override {
    {
      std::unique_lock lock(_mutex);
      if (!_shuttingDown) {
        _shuttingDown = true;
        // Waiting releases the mutex, which the worker needs to record its results. _shuttingDown
        // is already set, so no new transfer can join the ones being drained.
        _idle.wait_for(lock, drain, [this] { return _incoming.empty() && _running == 0; });
        // Set whether the drain succeeded or timed out; whatever is left then ends in
        // AbandonActive.
        _abandon = true;
      }
    }
    curl_multi_wakeup(_multi);
    // A repeated call skips the drain and the join, and just delivers what is waiting.
    if (_worker.joinable()) _worker.join();
    Poll();
  }

  size_t Outstanding() const override {
    std::lock_guard lock(_mutex);
    return _outstanding;
  }

 private:
  struct Completion {
    HttpCallback callback;
    HttpResponse response;
  };

  // Called with _mutex held.
  void Complete(HttpCallback callback, HttpOutcome outcome, std::string error, int status = 0,
                std::string body = {}) {
    Completion c{std::move(callback), {}};
    c.response.outcome = outcome;
    c.response.status = status;
    c.response.body = std::move(body);
    c.response.error = std::move(error);
    _completed.push_back(std::move(c));
  }

  bool Start(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    t.maxResponseBytes = _options.maxResponseBytes;
    // No "Expect: 100-continue" round trip before larger bodies.
    t.headerList = curl_slist_append(nullptr, "Expect:");
    if (!t.headerList) return false;
    for (const auto& [name, value] : t.request.headers) {
      std::string line = name;
      line.append(": ").append(value);
      // On failure libcurl leaves the old list as it was, so headerList still owns it and the
      // destructor frees it.
      curl_slist* grown = curl_slist_append(t.headerList, line.c_str());
      if (!grown) return false;
      t.headerList = grown;
    }
    UrlParts url;
    ParseUrl(t.request.url, url);
    CURL* e = t.easy;
    // Lets Run get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    // Plain http was already limited to loopback; redirects are never followed, so headers
    // cannot be carried to another host.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, url.scheme == "http" ? "http" : "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(_options.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(_options.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (t.request.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      // The explicit size lets the body contain zero bytes. The data is not copied by libcurl, so
      // request.body must stay unchanged until the transfer ends.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(t.request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
      if (t.request.method != "POST") {
        // Replaces just the method word; the body is still sent the way a POST sends it.
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
      }
    }
    // This only registers the transfer; curl_multi_perform in Run moves it along.
    return curl_multi_add_handle(_multi, e) == CURLM_OK;
  }

  void Finish(Transfer* t, CURLcode result) {
    curl_multi_remove_handle(_multi, t->easy);
    // Declared before the lock, so the transfer and its handle are destroyed after the mutex is
    // released.
    std::unique_ptr<Transfer> owned = TakeActive(t);
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    bool wentOut = RequestWentOut(t->easy);
    std::lock_guard lock(_mutex);
    --_running;
    if (result == CURLE_OK) {
      // Any HTTP status counts as Answered, a 404 or 500 included; the caller has to look at the
      // status.
      Complete(std::move(t->callback), HttpOutcome::Answered, {}, static_cast<int>(status),
               std::move(t->responseBody));
    } else {
      Complete(std::move(t->callback),
               wentOut ? HttpOutcome::Unanswered : HttpOutcome::NotDelivered,
               curl_easy_strerror(result));
    }
    if (_incoming.empty() && _running == 0) _idle.notify_all();
  }

  std::unique_ptr<Transfer> TakeActive(Transfer* t) {
    for (auto it = _active.begin(); it != _active.end(); ++it) {
      if (it->get() == t) {
        std::unique_ptr<Transfer> owned = std::move(*it);
        _active.erase(it);
        return owned;
      }
    }
    return nullptr;
  }

  // Runs on the worker as its last act, giving every leftover request a completion so that its
  // callback still gets called. Requests still in _incoming were never started, so they are
  // NotDelivered without asking libcurl.
  void AbandonActive() {
    std::lock_guard lock(_mutex);
    for (auto& t : _active) {
      curl_multi_remove_handle(_multi, t->easy);
      Complete(std::move(t->callback),
               RequestWentOut(t->easy) ? HttpOutcome::Unanswered : HttpOutcome::NotDelivered,
               "abandoned at shutdown");
    }
    _running -= _active.size();
    _active.clear();
    for (auto& t : _incoming) {
      Complete(std::move(t->callback), HttpOutcome::NotDelivered, "abandoned at shutdown");
    }
    _incoming.clear();
  }

  void Run() {
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> starting;
      {
        std::lock_guard lock(_mutex);
        if (_abandon) break;
        if (_shuttingDown && _incoming.empty() && _running == 0) break;
        starting.swap(_incoming);
        // Done under the same lock as the swap: otherwise Shutdown could see an empty queue with
        // nothing running, and Send could exceed the limit, while these transfers are in between.
        _running += starting.size();
      }
      for (auto& t : starting) {
        Transfer* raw = t.get();
        _active.push_back(std::move(t));
        if (!Start(*raw)) {
          TakeActive(raw);
          std::lock_guard lock(_mutex);
          --_running;
          Complete(std::move(raw->callback), HttpOutcome::NotDelivered, "cannot start transfer");
        }
      }
      int stillRunning = 0;
      curl_multi_perform(_multi, &stillRunning);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is passed by value because the message does not outlive the removal of its
        // handle in Finish.
        Finish(t, msg->data.result);
      }
      // Sleeps until there is network activity, a wakeup from Send or Shutdown, or 100 ms have
      // passed.
      curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
    }
    AbandonActive();
  }

  const HttpClientOptions _options;
  // Used by the worker while it runs, except for curl_multi_wakeup, which libcurl allows from
  // other threads.
  CURLM* _multi = nullptr;
  std::thread _worker;

  mutable std::mutex _mutex;
  std::condition_variable _idle;
  std::deque<std::unique_ptr<Transfer>> _incoming;
  std::vector<Completion> _completed;
  // Transfers the worker has taken from _incoming and not yet completed.
  size_t _running = 0;
  // Requests handed to Send whose callback has not yet been dealt with by Poll.
  size_t _outstanding = 0;
  bool _shuttingDown = false;
  bool _abandon = false;

  // Worker thread only.
  std::vector<std::unique_ptr<Transfer>> _active;
  // Poll's thread only.
  std::vector<Completion> _delivering;
};

}  // namespace

// Destroying the returned client can block for the drain time, and it runs the remaining callbacks
// on the destroying thread.
std::unique_ptr<HttpClient> CreateHttpClient(const HttpClientOptions& options) {
  return std::make_unique<CurlHttpClient>(options);
}

}  // namespace engine::net
