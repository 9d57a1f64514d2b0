#pragma once
// Touching 3D objects. On each press of the primary pointer, every entry of the catalogue casts a
// sphere from the main camera through the pointer and picks one registered touchable among its
// hits: walking them from near to far up to the first blocker (order kRaycastIgnoreOrder), the
// highest order wins and, within it, the nearest. Hits at equal distances keep the cast's order.
// The picked touchable hears the press, every frame of the hold (the first included) and the
// release; one destroyed meanwhile is skipped.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerBase.h"
#include "game/util/IRaycastable.h"
#include "game/util/RaycastCatalog.h"

namespace TolvekCore::Essential::RaycastSystem {

class RaycastManager : public Managers::ManagerBase {
 public:
  static constexpr int RaycastIgnoreOrder = IRaycastable::kRaycastIgnoreOrder;

  engine::AssetRef<RaycastCatalog> raycastCatalogBlueprint;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("raycastCatalogBlueprint", raycastCatalogBlueprint);
  }

  // The working copy of the catalogue (null before Construct or without one authored).
  RaycastCatalog* Catalog() const { return _raycastCatalog.Get(); }

  void Construct() override;
  void Update() override;

  void StartTouch(engine::Vector3 pointer);
  void PerformingTouch(engine::Vector3 pointer);
  void EndTouch(engine::Vector3 pointer);

  bool IsRaycastHittingUIObject(engine::Vector2 position) const;

 private:
  struct Noted {
    IRaycastable* raycastable;
    float distance;
  };
  void StartTouch(RaycastItem& item, const engine::Ray& ray, engine::Vector3 pointer);
  // The touchable this entry's hits pick, or null.
  IRaycastable* Pick(const RaycastItem& item, engine::Vector3 cameraPosition);
  engine::Camera* MainCamera();

  engine::AssetRef<RaycastCatalog> _raycastCatalog;
  engine::Handle<engine::Camera> _mainCamera;
  std::vector<Noted> _noted;
};

}  // namespace TolvekCore::Essential::RaycastSystem
