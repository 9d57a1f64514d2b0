/*
 * Keeps one table for the whole program that numbers layer names in order of first use, so looking
 * up a new name also registers it.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine::PhysicsLayers {

namespace {

struct Table {
  std::array<std::string, kCount> names{"Default"};
  int used = 1;
};

// Built on the first call, so lookups work even during static initialization.
Table& Names() {
  static Table table;
  return table;
}

}  // namespace

int NameToLayer(std::string_view name) {
  Table& t = Names();
  for (int i = 0; i < t.used; ++i) {
    if (t.names[static_cast<size_t>(i)] == name) return i;
  }
  if (t.used == kCount) {
    Log::Error("Physics", "no free layer for '" + std::string(name) + "'");
    return -1;
  }
  t.names[static_cast<size_t>(t.used)] = std::string(name);
  return t.used++;
}

std::string_view LayerToName(int layer) {
  const Table& t = Names();
  if (layer < 0 || layer >= t.used) return {};
  // The view stays valid because names in use are not changed or moved.
  return t.names[static_cast<size_t>(layer)];
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // A name that got no layer adds no bit; layers 0 and 3 give 9.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine::PhysicsLayers
