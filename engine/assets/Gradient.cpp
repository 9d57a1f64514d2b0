#include "engine/assets/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Finds the keys around `time` and how far between them it lies; `weight` is 0 at `from` and 1
// at `to`. Fixed mode shows, at every position, the colour of the first key at or after it.
template <typename Key, typename Value, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Value empty,
             Value (*read)(const Key&), Mix mix) {
  if (keys.empty()) return empty;
  if (time <= keys.front().time) return read(keys.front());
  if (time >= keys.back().time) return read(keys.back());
  size_t next = 1;
  while (keys[next].time < time) ++next;
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  if (mode == Gradient::Mode::Fixed) return read(to);
  float span = to.time - from.time;
  float weight = span > 0.0f ? (time - from.time) / span : 1.0f;
  return mix(read(from), read(to), weight);
}

Color ReadColor(const Gradient::ColorKey& key) {
  return key.color;
}
float ReadAlpha(const Gradient::AlphaKey& key) {
  return key.alpha;
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys, Mode mode)
    : _mode(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  SortByTime(_colorKeys);
  SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
  Color color = Sample(_colorKeys, time, _mode, Color::White(), ReadColor, Color::Lerp);
  color.a = Sample(_alphaKeys, time, _mode, 1.0f, ReadAlpha, Mathf::Lerp);
  return color;
}

}  // namespace engine
