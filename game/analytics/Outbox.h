#pragma once
// Posts to the studio's service that never reached it, kept in the data folder until they can be
// sent, oldest first. Only the path and body are kept: headers (the key) are rebuilt when sending.
// Bounded: beyond kMaxPosts posts or kMaxBytes of bodies the oldest are dropped.
#include <deque>
#include <string>
#include <string_view>

#include "engine/publisher/KitStorage.h"

namespace TolvekCore::Analytics {

class Outbox {
 public:
  static constexpr size_t kMaxPosts = 100;
  static constexpr size_t kMaxBytes = size_t{512} * 1024;
  static constexpr std::string_view kFileName = "AnalyticsOutbox.json";

  struct Post {
    std::string path;
    std::string body;
  };

  // Reads what an earlier run left.
  explicit Outbox(engine::publisher::KitStorage& storage);

  void Add(Post post);
  bool Empty() const { return _posts.empty(); }
  size_t Count() const { return _posts.size(); }
  const Post& Oldest() const { return _posts.front(); }
  void DropOldest();

 private:
  void Trim();
  void Save();

  engine::publisher::KitStorage& _storage;
  std::deque<Post> _posts;
  size_t _bytes = 0;
};

}  // namespace TolvekCore::Analytics
