#include "game/progression/ExpContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/motion/Mathc.h"

namespace TolvekGame::InGame::ExperienceSystem {

namespace {
constexpr size_t kMaxRounds = 1000;
constexpr size_t kReservedRounds = 16;
}  // namespace

void ExpContainer::Initialize() {
  _currentList.clear();
  _globalMax = 0.0f;
  for (const ExpData& step : expDataList) Append(step);
  // Room for the rounds a long run reaches, so that extending the list during play allocates
  // nothing.
  _currentList.reserve(expDataList.size() * (kReservedRounds + 1));
}

float ExpContainer::GetGlobalMaxExp() const {
  return _globalMax;
}

void ExpContainer::Append(const ExpData& step) {
  _globalMax = _currentList.empty() ? step.targetExp : std::max(_globalMax, step.targetExp);
  _currentList.push_back(step);
}

void ExpContainer::CheckAndUpdateList(float targetExp) {
  if (expDataList.empty()) return;
  float span = expDataList.front().targetExp;
  for (const ExpData& step : expDataList) span = std::max(span, step.targetExp);
  if (!(span > 0.0f)) return;
  const int floorLevel = expDataList.back().level;
  // One round per pass until the total lies inside: a total that jumps several rounds at once
  // (a large permanent amount at boot) still has a next step. A total beyond any playable amount
  // stops at the round limit and is left without a next step.
  const size_t limit = expDataList.size() * (kMaxRounds + 1);
  while (_currentList.size() < limit && targetExp >= GetGlobalMaxExp()) {
    const float max = GetGlobalMaxExp();
    for (const ExpData& step : expDataList) Append(ExpData(step, max, floorLevel));
  }
}

int ExpContainer::GetCurrentLevel(float totalExp) const {
  int count = 0;
  for (const ExpData& step : _currentList) {
    if (step.targetExp <= totalExp) ++count;
  }
  return count;
}

float ExpContainer::CalculateLocalMinExp(float x) const {
  bool found = false;
  float min = 0.0f;
  for (const ExpData& step : _currentList) {
    if (step.targetExp <= x && (!found || step.targetExp > min)) {
      min = step.targetExp;
      found = true;
    }
  }
  return min;
}

float ExpContainer::CalculateLocalMaxExp(float x) const {
  float max = std::numeric_limits<float>::infinity();
  for (const ExpData& step : _currentList) {
    if (step.targetExp > x && step.targetExp < max) max = step.targetExp;
  }
  return max;
}

std::optional<ExpData> ExpContainer::GetTargetExpData(float x) const {
  for (const ExpData& step : _currentList) {
    if (std::fabs(step.targetExp - x) < 0.1f) return step;
  }
  return std::nullopt;
}

float ExpContainer::GetPercent(float x) const {
  const auto [min, max] = GetMinMax(x);
  const auto percent = static_cast<float>(TolvekCore::Helpers::Mathc::Map(x, min, max, 0, 1));
  if (percent > 1.0f) return 1.0f;
  if (percent <= 0.0f) return 0.0f;
  return percent;
}

}  // namespace TolvekGame::InGame::ExperienceSystem
