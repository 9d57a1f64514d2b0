/*
 * Makes a touchable findable only while it is enabled: OnEnable takes the scene object's id before
 * it registers the component, and OnDisable removes it.
 */
#include "game/util/Raycastables.h"

#include "engine/scene/GameObject.h"
#include "game/core/TolvekObjectHelper.h"

namespace TolvekCore::Essential::RaycastSystem {

using Helpers::TolvekObjectHelper;

void RaycastableComponent::OnEnable() {
  SetInstanceID(GetGameObject().GetInstanceID());
  TolvekObjectHelper::AddObj<IRaycastable>(this);
}

void RaycastableComponent::OnDisable() {
  TolvekObjectHelper::RemoveObj<IRaycastable>(this);
}

}  // namespace TolvekCore::Essential::RaycastSystem
