/*
 * Brings up the managers in two passes when the constructor awakes, then binds their events and
 * runs the follow-up phases. The initial managers finish initialization before the first secondary
 * one is created from its blueprint, so secondary managers can build on them. The filled lists are
 * kept because the later phases walk them again.
 */
#include "game/core/ManagerConstructor.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekCore::Managers {

using Helpers::Singleton;

namespace {
constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 500;
}  // namespace

void ManagerConstructor::Awake() {
  // Removes an entry that may remain from an earlier constructor, so the next line resolves it
  // anew.
  Singleton::Remove<ManagerConstructor>();
  (void)Singleton::Get<ManagerConstructor>();
  // Old subscriptions are cleared before the managers are set up; clearing later would also drop
  // those made in the phases below.
  ReactiveSystem::ReactiveMessageHelper::ClearSubs();
  // The broker has just dropped every subscription: the handles need no disposing.
  ReactiveSystem::ReactiveMessageHelper::LevelDisposableList().clear();
  engine::TweenSystem::GetOrAdd(GetWorld()).SetCapacity(kTweenCapacity, kSequenceCapacity);

  CreateAndInitializeManager(managerContainer->InitializeInitialManagers(),
                             _initializeInitialManagerList, atSceneInitializeInitialManagerList);
  CreateAndInitializeManager(managerContainer->InitializeSecondaryManagers(),
                             _initializeSecondaryManagerList,
                             atSceneInitializeSecondaryManagerList);
  BindManagerEvents();
  // Must follow the binding, so that an event raised in this phase reaches the actions bound to
  // it.
  ForEachManager(&ManagerBase::AfterEventsBound);
}

void ManagerConstructor::Start() {
  ForEachManager(&ManagerBase::ManagerStart);
}

void ManagerConstructor::ForEachManager(void (ManagerBase::*phase)()) {
  for (const ManagerList* list :
       {&_initializeInitialManagerList, &_initializeSecondaryManagerList}) {
    for (const engine::Handle<ManagerBase>& manager : *list) {
      // A manager destroyed since its pass is skipped.
      if (manager) (manager.Get()->*phase)();
    }
  }
}

void ManagerConstructor::CreateAndInitializeManager(
    const std::vector<Blueprint>& blueprintManagerList, ManagerList& targetList,
    const ManagerList& atSceneList) {
  for (const Blueprint& blueprint : blueprintManagerList) {
    engine::GameObject* created = blueprint.Instantiate(GetWorld(), &GetTransform());
    ManagerBase* manager = created->GetComponent<ManagerBase>();
    targetList.push_back(manager);
    // Runs before the next blueprint is instantiated, so Construct cannot count on later blueprint
    // managers of the same pass.
    manager->Construct();
  }
  // Managers already in the scene join after the created ones, and the phases below follow that
  // order.
  for (const engine::Handle<ManagerBase>& manager : atSceneList) {
    if (!manager) continue;
    targetList.push_back(manager);
    manager->Construct();
  }
  // Separate loops keep the phases in step: managers A and B get A start, B start, A end, B end,
  // so EndInitialization can rely on every start in this pass.
  for (const engine::Handle<ManagerBase>& manager : targetList) {
    if (manager) manager->StartInitialization();
  }
  for (const engine::Handle<ManagerBase>& manager : targetList) {
    if (manager) manager->EndInitialization();
  }
}

void ManagerConstructor::BindManagerEvents() {
  for (const engine::AssetRef<BaseEventBindings>& bindings :
       managerContainer->ManagerEventBindings()) {
    bindings->BindEvents();
  }
}

}  // namespace TolvekCore::Managers
