#pragma once
// Component and data-asset types with one field of every kind, registered for the asset tests.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"

namespace assets_test {

enum class Size { Small, Large };

struct Stats {
  int level = 0;
  float weight = 0.0f;
  template <typename V>
  void Fields(V& v) {
    v("level", level);
    v("weight", weight);
  }
};

struct Settings : engine::DataAsset {
  float rate = 1.0f;
  engine::Curve curve;
  engine::AssetRef<Settings> fallback;
  template <typename V>
  void Fields(V& v) {
    v("rate", rate);
    v("curve", curve);
    v("fallback", fallback);
  }
};

class Marker : public engine::Component {
 public:
  int id = 0;
  template <typename V>
  void Fields(V& v) {
    v("id", id);
  }
};

// Reads what it refers to in Awake, to show that every field of the tree is loaded by then.
class Probe : public engine::Component {
 public:
  engine::Handle<Marker> marker;
  int seenInAwake = -1;
  template <typename V>
  void Fields(V& v) {
    v("marker", marker);
  }
  void Awake() override { seenInAwake = marker ? marker->id : -2; }
};

// Fails in its creation hook, as a component whose authored asset is missing would.
class Thrower : public engine::Component {
 public:
  template <typename V>
  void Fields(V&) {}
  void Awake() override { throw std::runtime_error("its image is missing"); }
};

class Everything : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  float ratio = 0.0f;
  std::string label;
  Size size = Size::Small;
  engine::Vector2 offset;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Color tint;
  engine::Curve curve;
  engine::Gradient gradient;
  std::vector<float> steps;
  std::vector<Stats> stats;
  engine::SerializedDictionary<std::string, int> costs;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Marker> marker;
  engine::AssetRef<Settings> settings;
  engine::TemplateRef<Marker> spawn;

  template <typename V>
  void Fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("ratio", ratio);
    v("label", label);
    v("size", size);
    v("offset", offset);
    v("position", position);
    v("rotation", rotation);
    v("tint", tint);
    v("curve", curve);
    v("gradient", gradient);
    v("steps", steps);
    v("stats", stats);
    v("costs", costs);
    v("target", target);
    v("marker", marker);
    v("settings", settings);
    v("spawn", spawn);
  }
};

}  // namespace assets_test

template <>
struct engine::EnumNames<assets_test::Size> {
  static constexpr EnumName<assets_test::Size> values[] = {{assets_test::Size::Small, "Small"},
                                                           {assets_test::Size::Large, "Large"}};
};
