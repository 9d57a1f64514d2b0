/*
 * Accepts connections on one background thread, parses each request by hand and then either
 * answers it or keeps the socket open in silence. The constructor binds the port and starts the
 * thread, and the destructor stops and joins it before closing the sockets. Test threads set the
 * reply and read the recorded requests meanwhile: the body and the request list are guarded by a
 * mutex, the status, mode and stop flag are atomic.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

// The name must be given in lower case, as ReadRequest stores it. The first of several equal
// headers wins, and a missing one reads the same as an empty one.
std::string ReceivedRequest::Header(const std::string& lowerName) const {
  for (const auto& [name, value] : headers) {
    if (name == lowerName) return value;
  }
  return {};
}

LoopbackHttpServer::LoopbackHttpServer(uint16_t port) {
  _listenFd = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  // Lets a fixed port be bound again while closed connections of an earlier server still linger on
  // it.
  setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (bind(_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(_listenFd, 64) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(_listenFd);
    throw std::runtime_error("loopback server: cannot listen");
  }
  socklen_t length = sizeof address;
  // With port 0 the system picks the port, so the real number is read back for BaseUrl.
  getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
  // Started last, since the thread uses the listening socket at once.
  _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The thread sees the flag after at most one 20 ms wait when idle, later if it is still reading
  // a request. The held sockets have no lock and may be touched here only after the join.
  _stop = true;
  _thread.join();
  for (int fd : _heldOpen) close(fd);
  close(_listenFd);
}

std::string LoopbackHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(_port);
}

void LoopbackHttpServer::SetBody(std::string body) {
  std::lock_guard lock(_mutex);
  _body = std::move(body);
}

std::vector<ReceivedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(_mutex);
  return _requests.size();
}

bool LoopbackHttpServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (RequestCount() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void LoopbackHttpServer::Serve() {
  while (!_stop) {
    pollfd waiting{_listenFd, POLLIN, 0};
    // The short timeout brings the loop back to the stop flag even when nobody connects.
    if (poll(&waiting, 1, 20) <= 0) continue;
    int fd = accept(_listenFd, nullptr, nullptr);
    if (fd < 0) continue;
    ReceivedRequest request;
    bool complete = ReadRequest(fd, request);
    std::string body;
    if (complete) {
      std::lock_guard lock(_mutex);
      // Recorded before the reply is sent, so a client that has its answer will find its request
      // in the list.
      _requests.push_back(std::move(request));
      body = _body;
    }
    if (complete && _mode == Mode::Answer) {
      std::string reply = "HTTP/1.1 " + std::to_string(_status.load()) +
                          " Status\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body;
      // MSG_NOSIGNAL turns a client that has hung up into an error result instead of a signal that
      // would end the test process.
      ssize_t ignored = send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      (void)ignored;
      close(fd);
    } else {
      // Neither answered nor closed, so the client keeps waiting until the server is destroyed.
      // Requests that did not arrive whole end up here too.
      _heldOpen.push_back(fd);
    }
  }
}

// Reads until the headers and the announced body are in. Gives false when the peer closes, an
// error occurs or nothing arrives for 2 s.
bool LoopbackHttpServer::ReadRequest(int fd, ReceivedRequest& out) {
  std::string data;
  size_t headerEnd = std::string::npos;
  size_t bodyLength = 0;
  char buffer[4096];
  for (;;) {
    // The 4 is the blank line's length: with headers ending at 50 and a body of 10, the request is
    // whole at 64 bytes.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 2000) <= 0) return false;
    ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    data.append(buffer, static_cast<size_t>(got));
    if (headerEnd == std::string::npos) {
      // Searches all the data so far, because the end mark may be split between two reads.
      headerEnd = data.find("\r\n\r\n");
      if (headerEnd == std::string::npos) continue;
      size_t lineEnd = data.find("\r\n");
      std::string requestLine = data.substr(0, lineEnd);
      size_t space = requestLine.find(' ');
      size_t space2 = requestLine.find(' ', space + 1);
      out.method = requestLine.substr(0, space);
      // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 2 characters from 5.
      out.path = requestLine.substr(space + 1, space2 - space - 1);
      size_t at = lineEnd + 2;
      while (at < headerEnd) {
        // The last header's line break is where the end mark begins, so this finds an end for each
        // line.
        size_t end = data.find("\r\n", at);
        std::string line = data.substr(at, end - at);
        size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t valueStart = line.find_first_not_of(' ', colon + 1);
        std::string value = valueStart == std::string::npos ? "" : line.substr(valueStart);
        if (name == "content-length") bodyLength = std::strtoul(value.c_str(), nullptr, 10);
        out.headers.emplace_back(std::move(name), std::move(value));
        at = end + 2;
      }
    }
  }
  out.body = data.substr(headerEnd + 4, bodyLength);
  return true;
}

}  // namespace testing_support
