#pragma once
// A dictionary that keeps its pairs in insertion order and is authored as two parallel lists,
// `keys` and `values`. Order matters to callers (the first key wins in lookups by position), so
// it is never sorted. Lookups are linear: authored dictionaries hold a handful of entries.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V>
class SerializedDictionary {
 public:
  using Pair = std::pair<K, V>;

  size_t Count() const { return _pairs.size(); }
  bool Empty() const { return _pairs.empty(); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

  // Adds a new pair at the end; false (and nothing changes) when the key is already present.
  bool TryAdd(K key, V value) {
    if (ContainsKey(key)) return false;
    _pairs.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // Sets the value of an existing key in place, or adds the pair at the end.
  void Set(K key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      _pairs.emplace_back(std::move(key), std::move(value));
    }
  }
  bool Remove(const K& key) {
    for (auto it = _pairs.begin(); it != _pairs.end(); ++it) {
      if (it->first == key) {
        _pairs.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { _pairs.clear(); }

  V* Find(const K& key) {
    for (Pair& pair : _pairs) {
      if (pair.first == key) return &pair.second;
    }
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<SerializedDictionary*>(this)->Find(key); }
  bool TryGetValue(const K& key, V& out) const {
    const V* found = Find(key);
    if (found) out = *found;
    return found != nullptr;
  }

  const std::vector<Pair>& Pairs() const { return _pairs; }
  std::vector<Pair>& Pairs() { return _pairs; }
  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }
  auto begin() { return _pairs.begin(); }
  auto end() { return _pairs.end(); }

  bool operator==(const SerializedDictionary&) const = default;

 private:
  std::vector<Pair> _pairs;
};

}  // namespace engine
