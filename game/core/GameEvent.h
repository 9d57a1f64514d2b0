#pragma once
// An argument-free event held in a data asset, and the component that reacts to it.
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekCore::EventSystemHandler {

class GameEventListener;

class GameEvent : public engine::DataAsset {
 public:
  std::vector<engine::Handle<GameEventListener>> listeners;
  engine::Event<> OnEvent;

  // A listener added twice is called twice.
  void AddListener(GameEventListener* listener);
  // Removes the first occurrence.
  void RemoveListener(GameEventListener* listener);
  // OnEvent first, then each listener's response in list order.
  void Fire() const;
};

class GameEventListener : public engine::Component {
 public:
  engine::AssetRef<GameEvent> eventToListen;
  engine::Event<> response;

  const engine::AssetRef<GameEvent>& EventToListen() const { return eventToListen; }

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("eventToListen", eventToListen);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace TolvekCore::EventSystemHandler
