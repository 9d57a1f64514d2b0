#pragma once
// Small list helpers of the game, drawing from the shared seeded random source.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Random.h"

namespace ListExtensions {

// The list must not be empty.
template <typename T>
T& TvRandomItem(std::vector<T>& list) {
  return list[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
}

template <typename T>
T TvRandomItemRemove(std::vector<T>& list) {
  T item = TvRandomItem(list);
  list.erase(std::find(list.begin(), list.end(), item));
  return item;
}

// Every order equally likely.
template <typename T>
void TvShuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i) {
    const int k = engine::Random::Shared().Range(0, count - i);
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(i + k)]);
  }
}

template <typename T>
void TvAddToFront(std::vector<T>& list, T item) {
  list.insert(list.begin(), std::move(item));
}

// An `item` that is not in the list puts `newItem` at the end.
template <typename T>
void TvAddBeforeOf(std::vector<T>& list, const T& item, T newItem) {
  list.insert(std::find(list.begin(), list.end(), item), std::move(newItem));
}

// An `item` that is not in the list puts `newItem` at the end, as TvAddBeforeOf does.
template <typename T>
void TvAddAfterOf(std::vector<T>& list, const T& item, T newItem) {
  auto found = std::find(list.begin(), list.end(), item);
  list.insert(found == list.end() ? found : found + 1, std::move(newItem));
}

template <typename T>
std::optional<T> TvFirstOrDefault(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return list.front();
}

template <typename T>
std::optional<T> TvLastOrDefault(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return list.back();
}

template <typename T>
bool TvHasAny(const std::vector<T>& list) {
  return !list.empty();
}

// `log` followed by the elements in brackets, joined by ", ".
template <typename T>
std::string TvPrintList(const std::vector<T>& list, const std::string& log) {
  std::ostringstream text;
  text << log << '[';
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text << ", ";
    text << list[i];
  }
  text << ']';
  return text.str();
}

}  // namespace ListExtensions
