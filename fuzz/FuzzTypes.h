/*
 * Each type hands its members to a visitor by name and by reference, so one `Fields` template can
 * serve both reading and writing. A member left out of `Fields` is invisible to the visitor.
 */
#pragma once
// Record and component types that exercise every field kind the loaders read.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"

namespace fuzz {

struct Pair {
  std::string Key;
  int Value = 0;
  template <typename V>
  void Fields(V& v) {
    v("Key", Key);
    v("Value", Value);
  }
};

// Covers the scalar kinds, a list of nested records and a list of strings.
struct Record {
  int LevelNumber = 0;
  bool IsRandom = false;
  float Score = 0.0f;
  std::vector<Pair> List;
  std::vector<std::string> Names;
  template <typename V>
  void Fields(V& v) {
    v("LevelNumber", LevelNumber);
    v("IsRandom", IsRandom);
    v("Score", Score);
    v("List", List);
    v("Names", Names);
  }
};

// Adds what a plain record lacks: engine value types, a dictionary whose values are lists, and
// handles to an object and to another component of this same type.
class Node : public engine::Component {
 public:
  int count = 0;
  float ratio = 0.0f;
  engine::Vector3 offset;
  engine::Color tint;
  engine::Curve curve;
  engine::Gradient gradient;
  engine::SerializedDictionary<int, std::vector<float>> table;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Node> other;
  std::vector<Pair> pairs;
  template <typename V>
  void Fields(V& v) {
    v("count", count);
    v("ratio", ratio);
    v("offset", offset);
    v("tint", tint);
    v("curve", curve);
    v("gradient", gradient);
    v("table", table);
    v("target", target);
    v("other", other);
    v("pairs", pairs);
  }
};

}  // namespace fuzz
