#pragma once
// The road's zones: strips the player runs over that change how it moves (a drop to a lower road,
// a ramp jump, a timed boost, a held speed) or switch the game's state. The ramp and the boost act
// once and then stop listening; the others act on every entry.
#include "engine/assets/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/GameState.h"
#include "game/motion/CartesianGetter.h"
#include "game/track/BaseInteractable.h"

namespace TolvekGame::InGame::Interactable {

class DropInteractable : public BaseInteractable {
 public:
  engine::Handle<engine::GameObject> targetTransform;
  engine::AssetRef<Utility::CartesianGetter> cartesianGetter;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("targetTransform", targetTransform);
    v("cartesianGetter", cartesianGetter);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

class RampInteractable : public BaseInteractable {
 public:
  engine::Handle<engine::GameObject> targetTransform;
  float rampOffset = 0.0f;
  bool changeCamera = false;
  engine::AssetRef<Utility::CartesianGetter> targetCartesianGetter;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("targetTransform", targetTransform);
    v("rampOffset", rampOffset);
    v("changeCamera", changeCamera);
    v("targetCartesianGetter", targetCartesianGetter);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

class SpeedZoneInteractable : public BaseInteractable {
 public:
  float power = 0.0f;
  float duration = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("power", power);
    v("duration", duration);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

// Holds the runner at speedValue while it is inside the zone.
class SpeedOverrideZoneInteractable : public BaseInteractable {
 public:
  float speedValue = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("speedValue", speedValue);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
  void PlayerTriggerExit(Player::PlayerManager& player) override;
};

class PlayerModeSwitcherInteractable : public BaseInteractable {
 public:
  TolvekCore::Utility::GameState targetGameState = TolvekCore::Utility::GameState::InGame;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("targetGameState", targetGameState);
  }

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

}  // namespace TolvekGame::InGame::Interactable
