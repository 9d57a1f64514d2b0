#pragma once
// A dictionary that authored data can hold: stored as two parallel lists of keys and values,
// rebuilt from them after loading.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tolvek::Variable {

template <typename TKey, typename TValue>
class SerializedDictionary {
 public:
  std::map<TKey, TValue> dictionary;
  std::vector<TKey> keys;
  std::vector<TValue> values;

  // Refills both lists from the dictionary, pair by pair.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Refills the dictionary from the lists, index by index.
  void OnAfterDeserialize() {
    dictionary.clear();
    if (keys.size() != values.size()) {
      throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                               std::to_string(values.size()) +
                               " values after deserialization. Make sure that both key and value "
                               "types are serializable.");
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!dictionary.emplace(keys[i], values[i]).second) {
        throw std::invalid_argument("An item with the same key has already been added.");
      }
    }
  }
};

}  // namespace Tolvek::Variable
