#pragma once
// The entry of the game scene. When it is created it resets the framework's global state, creates
// the managers of the initial and then the secondary pass from its container (plus the managers
// already in the scene), runs their phases, binds the managers' events and raises the game
// manager's OnGameInitialized. Before its first tick it runs every manager's ManagerStart.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerContainer.h"

namespace TolvekCore::Managers {

class ManagerConstructor : public engine::Component {
 public:
  engine::AssetRef<ManagerContainer> managerContainer;
  std::vector<engine::Handle<ManagerBase>> atSceneInitializeInitialManagerList;
  std::vector<engine::Handle<ManagerBase>> atSceneInitializeSecondaryManagerList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("managerContainer", managerContainer);
    v("atSceneInitializeInitialManagerList", atSceneInitializeInitialManagerList);
    v("atSceneInitializeSecondaryManagerList", atSceneInitializeSecondaryManagerList);
  }

  void Awake() override;
  void Start() override;

 private:
  using ManagerList = std::vector<engine::Handle<ManagerBase>>;
  void CreateAndInitializeManager(const std::vector<Blueprint>& blueprintManagerList,
                                  ManagerList& targetList, const ManagerList& atSceneList);
  void BindManagerEvents();
  // Runs one phase on every live manager of both passes, in creation order.
  void ForEachManager(void (ManagerBase::*phase)());

  ManagerList _initializeInitialManagerList;
  ManagerList _initializeSecondaryManagerList;
};

}  // namespace TolvekCore::Managers
