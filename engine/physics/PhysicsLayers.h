#pragma once
// Named physics layers. Levels name the layer of each collider ("Road", ...); queries take a mask
// of layers. A name gets its number the first time it is used, so masks built from names always
// agree with the colliders that carry them. Layer 0 is "Default".
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A collider's layer number, which converts to and from int. It has a type of its own so that
// templates can author it by the layer's name.
struct PhysicsLayer {
  int number = 0;
  constexpr PhysicsLayer() = default;
  constexpr PhysicsLayer(int layer) : number(layer) {}
  constexpr operator int() const { return number; }
};

}  // namespace engine

namespace engine::PhysicsLayers {

inline constexpr int kCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The number of the named layer; -1 once all 32 are taken by other names.
int NameToLayer(std::string_view name);
// The name of a layer in use, or an empty view.
std::string_view LayerToName(int layer);
uint32_t GetMask(std::initializer_list<std::string_view> names);

}  // namespace engine::PhysicsLayers
