/*
 * Keeps unsent posts in memory and mirrors them to one JSON file. Construction loads and trims the
 * stored posts; each later add or drop rewrites the whole file. `_bytes` must equal the sum of the
 * body sizes in the queue, so every push and pop adjusts it.
 */
#include "game/analytics/Outbox.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

namespace TolvekCore::Analytics {

Outbox::Outbox(engine::publisher::KitStorage& storage) : _storage(storage) {
  std::optional<std::string> text = _storage.ReadFile(kFileName);
  if (!text) return;
  // Limits are checked before parsing. Text over the limits becomes a null value and malformed
  // text a discarded one, so both fail the array test below.
  nlohmann::json saved = engine::CheckJsonLimits(*text, engine::kStoredFileLimits).empty()
                             ? nlohmann::json::parse(*text, nullptr, false)
                             : nlohmann::json();
  if (!saved.is_array()) {
    engine::Log::Warning("Analytics", "outbox file unreadable; starting empty");
    return;
  }
  for (const nlohmann::json& entry : saved) {
    if (!entry.is_object()) continue;
    auto path = entry.find("path");
    auto body = entry.find("body");
    if (path == entry.end() || body == entry.end() || !path->is_string() || !body->is_string()) {
      continue;
    }
    Post post{path->get<std::string>(), body->get<std::string>()};
    _bytes += post.body.size();
    _posts.push_back(std::move(post));
  }
  // Trims memory only; the file keeps its old content until the next add or drop.
  Trim();
}

void Outbox::Add(Post post) {
  _bytes += post.body.size();
  _posts.push_back(std::move(post));
  Trim();
  Save();
}

// The queue must not be empty, since `front` and `pop_front` are undefined on an empty deque.
void Outbox::DropOldest() {
  _bytes -= _posts.front().body.size();
  _posts.pop_front();
  Save();
}

void Outbox::Trim() {
  // With 101 posts one is dropped. A single body over 524288 bytes is itself dropped, so the queue
  // can end up empty even straight after an add.
  while (!_posts.empty() && (_posts.size() > kMaxPosts || _bytes > kMaxBytes)) {
    _bytes -= _posts.front().body.size();
    _posts.pop_front();
  }
}

void Outbox::Save() {
  nlohmann::json saved = nlohmann::json::array();
  for (const Post& post : _posts) saved.push_back({{"path", post.path}, {"body", post.body}});
  // A failed write is only logged; the posts stay in memory and the next save writes them all
  // again.
  if (!_storage.WriteFile(kFileName,
                          saved.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) {
    engine::Log::Warning("Analytics", "cannot write the outbox");
  }
}

}  // namespace TolvekCore::Analytics
