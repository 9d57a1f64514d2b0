/*
 * Prepares the ray-cast entries for use: Initialize resets each entry's run-time state and indexes
 * the names, Find looks entries up through that index, and Mask turns an entry's layers into bits.
 */
#include "game/util/RaycastCatalog.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace TolvekCore::Essential::RaycastSystem {

uint32_t RaycastItem::Mask() const {
  if (layerMask.empty()) return engine::PhysicsLayers::kAllLayers;
  uint32_t mask = 0;
  for (engine::PhysicsLayer layer : layerMask) {
    // Shifting by a number outside the mask's width would be undefined, so such layers are
    // skipped. Layers 0 and 3 give 1 + 8 = 9.
    if (layer.number >= 0 && layer.number < engine::PhysicsLayers::kCount)
      mask |= 1u << layer.number;
  }
  return mask;
}

void RaycastCatalog::Initialize() {
  _raycastItemDict.clear();
  for (size_t i = 0; i < raycastItemList.size(); ++i) {
    RaycastItem& item = raycastItemList[i];
    item.HitTouchableArray.clear();
    item.HitTouchableArray.reserve(static_cast<size_t>(std::max(item.hitArrayCapacity, 0)));
    item.HaveRaycastItem = false;
    item.CurrentRaycastable = nullptr;
    item.CurrentComponent = nullptr;
    // The index holds list positions, so Initialize must run again after the list is reordered or
    // shortened.
    if (!_raycastItemDict.emplace(item.name, i).second) {
      engine::Log::Error("RaycastCatalog", "repeated item name \"" + item.name +
                                               "\": the first entry keeps the name");
    }
  }
}

RaycastItem* RaycastCatalog::Find(const std::string& name) {
  auto it = _raycastItemDict.find(name);
  return it == _raycastItemDict.end() ? nullptr : &raycastItemList[it->second];
}

}  // namespace TolvekCore::Essential::RaycastSystem
