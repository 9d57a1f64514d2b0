/*
 * Reads the remote switch in Start and, when it is on, instantiates the template as a child and
 * has it lay out the bonus from this object's position.
 */
#include "game/levelend/LevelEndManager.h"

#include "engine/scene/Transform.h"
#include "game/analytics/DefaultValueKeys.h"
#include "game/analytics/PublisherExtension.h"
#include "game/analytics/RemoteKeys.h"

namespace TolvekGame::LevelEnd {

void LevelEndManager::SetRemoteVariables() {
  isDefaultBonus = TolvekCore::PublisherExtension::GetRemoteBool(
      Keys::RemoteKeys::BonusTypeSwitch, Keys::DefaultValueKeys::BonusTypeSwitch);
}

void LevelEndManager::Start() {
  // The remote value replaces the serialized isDefaultBonus, so it must be read before the test.
  SetRemoteVariables();
  if (!isDefaultBonus) return;
  _type = levelEndTypeDefault.Instantiate(&GetTransform());
  if (LevelEndTypeBase* type = _type.Get()) type->GenerateBonus(GetTransform().Position());
}

}  // namespace TolvekGame::LevelEnd
