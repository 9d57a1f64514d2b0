#pragma once
// The authored list of ray casts that every press of the primary pointer runs, each picking at
// most one touchable.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/physics/PhysicsLayerField.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekCore::Essential::RaycastSystem {

class IRaycastable;

struct RaycastItem {
  std::string name;
  // The layers the cast hits; none listed means every layer.
  std::vector<engine::PhysicsLayer> layerMask;
  float sphereCastRadius = 0.0f;
  int32_t hitArrayCapacity = 8;
  // Presses over a UI element touch nothing for this entry.
  bool checkUI = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("name", name);
    v("layerMask", layerMask);
    v("sphereCastRadius", sphereCastRadius);
    v("hitArrayCapacity", hitArrayCapacity);
    v("checkUI", checkUI);
  }

  uint32_t Mask() const;

  // Run-time state, set up by RaycastCatalog::Initialize.
  std::vector<engine::RaycastHit> HitTouchableArray;
  bool HaveRaycastItem = false;
  // The touched object; the handle of its component reads null once it is destroyed.
  IRaycastable* CurrentRaycastable = nullptr;
  engine::Handle<engine::Component> CurrentComponent;
};

class RaycastCatalog : public engine::DataAsset {
 public:
  std::vector<RaycastItem> raycastItemList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("raycastItemList", raycastItemList);
  }

  // Gives every entry an empty hit buffer of its capacity and no current object, and rebuilds the
  // name index from the list. A repeated name is logged and the first entry keeps it.
  void Initialize();
  // Null when no entry has the name.
  RaycastItem* Find(const std::string& name);

 private:
  std::unordered_map<std::string, size_t> _raycastItemDict;
};

}  // namespace TolvekCore::Essential::RaycastSystem
