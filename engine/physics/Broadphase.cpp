#include "engine/physics/Broadphase.h"

#include <algorithm>

namespace engine {

namespace {
// The sweep axis changes only when another axis spreads clearly more, so that a scene near the
// balance point does not re-sort from scratch every step.
constexpr float kAxisSwitchRatio = 1.5f;
// Scenes change their shape slowly: the axis is reconsidered this often (in steps).
constexpr int kAxisCheckInterval = 30;
}  // namespace

void Broadphase::Insert(uint32_t id) {
  _entries.push_back(Entry{0.0f, 0.0f, Aabb{}, id, kFree});
}

int Broadphase::ChooseAxis(const std::vector<Aabb>& bounds) const {
  // Spread as the variance of the box centres (doubled, which does not change the choice).
  double sum[3] = {0, 0, 0};
  double sumSq[3] = {0, 0, 0};
  for (const Entry& e : _entries) {
    const Aabb& b = bounds[e.id];
    Vector3 c = b.min + b.max;
    for (int axis = 0; axis < 3; ++axis) {
      double v = c[axis];
      sum[axis] += v;
      sumSq[axis] += v * v;
    }
  }
  double n = _entries.empty() ? 1.0 : static_cast<double>(_entries.size());
  double spread[3];
  for (int axis = 0; axis < 3; ++axis) {
    double mean = sum[axis] / n;
    spread[axis] = sumSq[axis] / n - mean * mean;
  }
  int widest = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (spread[axis] > spread[widest]) widest = axis;
  }
  return spread[widest] > spread[_axis] * kAxisSwitchRatio ? widest : _axis;
}

void Broadphase::Update(const std::vector<Aabb>& bounds, const std::vector<uint8_t>& flags) {
  int axis = _axis;
  if (--_stepsToAxisCheck <= 0) {
    _stepsToAxisCheck = kAxisCheckInterval;
    axis = ChooseAxis(bounds);
  }
  // Refresh the boxes and drop the departed in one pass.
  size_t kept = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const uint32_t id = _entries[i].id;
    const uint8_t flag = flags[id];
    if (flag == kFree) continue;
    Entry& e = _entries[kept++];
    e.id = id;
    e.flag = flag;
    e.box = bounds[id];
    e.min = e.box.min[axis];
    e.max = e.box.max[axis];
  }
  _entries.resize(kept);

  auto byStart = [](const Entry& l, const Entry& r) { return l.min < r.min; };
  if (axis != _axis) {
    _axis = axis;
    std::sort(_entries.begin(), _entries.end(), byStart);
  } else {
    for (size_t i = 1; i < _entries.size(); ++i) {
      if (_entries[i - 1].min <= _entries[i].min) continue;
      Entry moving = _entries[i];
      size_t j = i;
      while (j > 0 && _entries[j - 1].min > moving.min) {
        _entries[j] = _entries[j - 1];
        --j;
      }
      _entries[j] = moving;
    }
  }

  _pairs.clear();
  const size_t n = _entries.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& a = _entries[i];
    for (size_t j = i + 1; j < n && _entries[j].min <= a.max; ++j) {
      const Entry& b = _entries[j];
      if (((a.flag | b.flag) & kActive) == 0) continue;
      if (a.box.Overlaps(b.box)) _pairs.emplace_back(a.id, b.id);
    }
  }
}

}  // namespace engine
