/*
 * Turns the primary pointer into touch calls on scene objects. A press builds one camera ray and,
 * for each catalog entry, casts it, picks a touchable and stores it in that entry. The hold and
 * the release do not cast again: they go to the stored touchable even when the pointer has moved
 * off it, and the release clears the entry. Construct has to set the catalog first, since the
 * touch methods return early without one.
 */
#include "game/util/RaycastManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/core/TolvekObjectHelper.h"

namespace TolvekCore::Essential::RaycastSystem {

using Helpers::TolvekObjectHelper;

namespace {

// Every collider the sphere meets along the ray, nearest first, at most `capacity` of them.
void CastAll(const engine::PhysicsWorld& physics, const engine::Ray& ray, const RaycastItem& item,
             std::vector<engine::RaycastHit>& hits) {
  physics.SphereCastAll(ray.origin, item.sphereCastRadius, ray.direction, hits,
                        engine::Mathf::Infinity, item.Mask());
  // A negative capacity counts as 0, as the plain cast to size_t would make it huge. With capacity
  // 8, 11 hits are cut to the nearest 8; with 0 the entry touches nothing.
  const size_t capacity = static_cast<size_t>(std::max(item.hitArrayCapacity, 0));
  if (hits.size() > capacity) hits.resize(capacity);
}

}  // namespace

void RaycastManager::Construct() {
  MakeSingleton<RaycastManager>();
  if (raycastCatalogBlueprint) {
    _raycastCatalog = raycastCatalogBlueprint.Copy();
    _raycastCatalog->Initialize();
  }
  _mainCamera = engine::Camera::Main();
}

engine::Camera* RaycastManager::MainCamera() {
  // A camera made after the managers (the level's) is found at the first press.
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  return _mainCamera.Get();
}

void RaycastManager::Update() {
  const engine::Input& input = GetWorld().GetInput();
  const engine::Vector2 position = input.PointerPosition();
  const engine::Vector3 pointer{position.x, position.y, 0.0f};
  // Press before hold before release, so a touch that starts and ends within one frame still gets
  // both calls.
  if (input.PointerPressedThisFrame()) StartTouch(pointer);
  if (input.PointerHeld()) PerformingTouch(pointer);
  if (input.PointerReleasedThisFrame()) EndTouch(pointer);
}

void RaycastManager::StartTouch(engine::Vector3 pointer) {
  engine::Camera* camera = MainCamera();
  if (!camera || !_raycastCatalog) return;
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y});
  for (RaycastItem& item : _raycastCatalog->raycastItemList) StartTouch(item, ray, pointer);
}

void RaycastManager::StartTouch(RaycastItem& item, const engine::Ray& ray,
                                engine::Vector3 pointer) {
  CastAll(engine::PhysicsWorld::GetOrAdd(GetWorld()), ray, item, item.HitTouchableArray);
  if (item.HitTouchableArray.empty()) return;
  if (item.checkUI && IsRaycastHittingUIObject({pointer.x, pointer.y})) return;
  IRaycastable* picked = Pick(item, MainCamera()->GetTransform().Position());
  if (!picked) return;
  picked->RaycastStartTouch(pointer);
  item.CurrentRaycastable = picked;
  // A touchable that is not a component leaves this handle null, and the hold and release then
  // skip it.
  item.CurrentComponent = dynamic_cast<engine::Component*>(picked);
  item.HaveRaycastItem = true;
}

IRaycastable* RaycastManager::Pick(const RaycastItem& item, engine::Vector3 cameraPosition) {
  _noted.clear();
  for (const engine::RaycastHit& hit : item.HitTouchableArray) {
    IRaycastable* raycastable = nullptr;
    const int id = hit.collider->GetGameObject().GetInstanceID();
    // Colliders whose object has no registered touchable are passed over and do not block those
    // behind them.
    if (!TolvekObjectHelper::TryToGetObj<IRaycastable>(id, raycastable)) continue;
    _noted.push_back({raycastable, (hit.point - cameraPosition).Magnitude()});
  }
  // Stable: equal distances keep the cast's order, so every hit stays in the running.
  std::stable_sort(_noted.begin(), _noted.end(),
                   [](const Noted& a, const Noted& b) { return a.distance < b.distance; });
  IRaycastable* best = nullptr;
  for (const Noted& noted : _noted) {
    // The walk goes from near to far, and the ignore order ends it, keeping what was found in
    // front. Orders 1, 3, 3 at distances 2, 5, 7 pick the one at 5: a higher order beats a nearer
    // hit, and a tie stays with the nearer.
    const int order = noted.raycastable->RaycastOrder();
    if (order == RaycastIgnoreOrder) break;
    if (!best || order > best->RaycastOrder()) best = noted.raycastable;
  }
  return best;
}

void RaycastManager::PerformingTouch(engine::Vector3 pointer) {
  if (!_raycastCatalog) return;
  for (RaycastItem& item : _raycastCatalog->raycastItemList) {
    // The raw pointer would dangle once its object is destroyed, so the handle is tested before
    // each call.
    if (item.CurrentRaycastable && item.CurrentComponent) {
      item.CurrentRaycastable->RaycastPerformingTouch(pointer);
    }
  }
}

void RaycastManager::EndTouch(engine::Vector3 pointer) {
  if (!_raycastCatalog) return;
  for (RaycastItem& item : _raycastCatalog->raycastItemList) {
    if (item.CurrentRaycastable && item.CurrentComponent) {
      item.CurrentRaycastable->RaycastEndTouch(pointer);
    }
    // Cleared even when the object is gone, so the next press starts with no stale touch.
    item.CurrentRaycastable = nullptr;
    item.CurrentComponent = nullptr;
    item.HaveRaycastItem = false;
  }
}

bool RaycastManager::IsRaycastHittingUIObject(engine::Vector2 position) const {
  return engine::ui::UISystem::GetOrAdd(GetWorld()).IsPointOverUI(position);
}

}  // namespace TolvekCore::Essential::RaycastSystem
