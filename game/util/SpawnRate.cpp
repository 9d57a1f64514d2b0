/*
 * Draws from a bag held as two maps, the counts left and the counts it started with. Every index
 * taken out goes through Take, which counts the draw and refills the bag after the last one.
 * Throughout, _total - _drawn equals the sum of the counts left, which is why Get can divide by
 * it.
 */
#include "game/util/SpawnRate.h"

#include "engine/core/Log.h"
#include "engine/time/Random.h"

namespace TolvekCore::Essential {

SpawnRate::SpawnRate(const std::vector<int32_t>& countList) {
  for (size_t i = 0; i < countList.size(); ++i) {
    // Negative counts enter as 0, so the index exists but is never drawn.
    const int32_t count = countList[i] > 0 ? countList[i] : 0;
    _remaining[static_cast<int>(i)] = count;
    _initial[static_cast<int>(i)] = count;
    _total += count;
  }
  if (_total <= 0) engine::Log::Error("SpawnRate", "Rate max count must be bigger than 0");
}

void SpawnRate::Reset() {
  _remaining = _initial;
  _drawn = 0;
}

int SpawnRate::Remaining(int index) const {
  auto it = _remaining.find(index);
  return it == _remaining.end() ? 0 : it->second;
}

// Expects an index with a count left. The draw that empties the bag refills it at once, so
// Remaining then shows the full counts.
void SpawnRate::Take(int index) {
  ++_drawn;
  --_remaining[index];
  if (_drawn >= _total) Reset();
}

int SpawnRate::Get() {
  if (_total <= 0) return 0;
  const float r = engine::Random::Shared().Range(0.01f, 1.0f);
  const float left = static_cast<float>(_total - _drawn);
  float sum = 0.0f;
  int chosen = -1;
  int lastWithCount = -1;
  for (const auto& [index, count] : _remaining) {
    if (count <= 0) continue;
    lastWithCount = index;
    // Each index owns a slice of 0 to 1 as wide as its share: counts 2, 1, 1 give slices ending at
    // 0.5, 0.75 and 1, so r = 0.6 picks index 1.
    const float next = sum + static_cast<float>(count) / left;
    if (r >= sum && r < next) {
      chosen = index;
      break;
    }
    sum = next;
  }
  // Rounding can leave r past the last interval: the last index with a count left takes it, so
  // no count ever goes below 0.
  if (chosen < 0) chosen = lastWithCount;
  Take(chosen);
  return chosen;
}

int SpawnRate::Get(std::vector<float>& percents) {
  float weightSum = 0.0f;
  for (const auto& [index, count] : _remaining) {
    if (count > 0 && static_cast<size_t>(index) < percents.size())
      weightSum += percents[static_cast<size_t>(index)];
  }
  if (weightSum <= 0.0f) {
    // The counts are written into the caller's vector and stay there as its weights for later
    // draws.
    percents.assign(_remaining.size(), 0.0f);
    for (const auto& [index, count] : _remaining) {
      percents[static_cast<size_t>(index)] = static_cast<float>(count);
      weightSum += static_cast<float>(count);
    }
  }
  if (weightSum <= 0.0f) return kNothingChosen;
  const float r = engine::Random::Shared().Range(0.0f, weightSum);
  float sum = 0.0f;
  int chosen = kNothingChosen;
  for (const auto& [index, count] : _remaining) {
    if (count <= 0 || static_cast<size_t>(index) >= percents.size()) continue;
    const float weight = percents[static_cast<size_t>(index)];
    if (weight <= 0.0f) continue;
    chosen = index;  // the last candidate takes what rounding leaves past the end
    sum += weight;
    if (r < sum) break;
  }
  if (chosen != kNothingChosen) Take(chosen);
  return chosen;
}

bool SpawnRate::TryGetSpecificCount(int index) {
  if (Remaining(index) <= 0) return false;
  Take(index);
  return true;
}

bool SpawnRate::TryGiveBack(int index) {
  auto it = _remaining.find(index);
  // After a refill the counts are back at their start, so nothing from the earlier round can be
  // returned.
  if (it == _remaining.end() || it->second >= _initial[index] || _drawn <= 0) return false;
  ++it->second;
  --_drawn;
  return true;
}

}  // namespace TolvekCore::Essential
