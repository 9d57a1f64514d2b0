#pragma once
// Puts an HTTP client in the frame loop: completions are delivered once a frame, in the tween
// phase, on the main thread. Destroying the system drains pending requests for at most
// HttpClient::kShutdownDrain.
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/scene/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::net {

class HttpSystem final : public WorldSystem {
 public:
  explicit HttpSystem(std::unique_ptr<HttpClient> client) : _client(std::move(client)) {}
  ~HttpSystem() override { _client->Shutdown(); }

  HttpClient& Client() { return *_client; }
  void Animate(float, float) override { _client->Poll(); }

  // The world's client, or null when the host gave it none.
  static HttpClient* Find(const World& world);

 private:
  std::unique_ptr<HttpClient> _client;
};

}  // namespace engine::net
