#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the network code. It answers every request
// with a fixed status, or holds connections open without answering, and records what it got.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct ReceivedRequest {
  std::string method;
  std::string path;
  // Header names in lower case, in the order received.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string Header(const std::string& lowerName) const;
};

class LoopbackHttpServer {
 public:
  enum class Mode { Answer, Hang };

  // Listens on `port` (0: any free one).
  explicit LoopbackHttpServer(uint16_t port = 0);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  uint16_t Port() const { return _port; }
  std::string BaseUrl() const;

  void SetStatus(int status) { _status = status; }
  void SetMode(Mode mode) { _mode = mode; }
  void SetBody(std::string body);

  std::vector<ReceivedRequest> Requests() const;
  size_t RequestCount() const;
  // Waits (polling) until at least `count` requests arrived; false on timeout.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;

 private:
  void Serve();
  bool ReadRequest(int fd, ReceivedRequest& out);

  int _listenFd = -1;
  uint16_t _port = 0;
  std::atomic<int> _status{200};
  std::atomic<Mode> _mode{Mode::Answer};
  std::atomic<bool> _stop{false};
  std::thread _thread;
  mutable std::mutex _mutex;
  std::vector<ReceivedRequest> _requests;
  std::string _body = "ok";
  std::vector<int> _heldOpen;
};

}  // namespace testing_support
