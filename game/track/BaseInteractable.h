#pragma once
// The base of everything on the road that reacts to the player running into it or to bullets
// flying into it. When created it hands its four reactions to the detectors set on it (either may
// be empty) and listens to the game state; once the game is Finished it stops listening and runs
// GameStateFinished. RemoveAllListener() undoes all of it: members call it to become one-shot,
// and nothing listens again afterwards.
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/GameStateSubscription.h"
#include "game/input/PlayerDetector.h"
#include "game/weapon/BulletDetector.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::InGame {
class Bullet;
}

namespace TolvekGame::InGame::Interactable {

// How a bullet hit counts on a door.
enum class BulletHitType : int32_t {
  HitCount = 0,      // every bullet counts as one hit
  BulletDamage = 1,  // a bullet counts with its current damage
};

class BaseInteractable : public engine::Component {
 public:
  engine::Handle<Player::PlayerDetector> playerDetector;
  engine::Handle<BulletDetector> bulletDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playerDetector", playerDetector);
    v("bulletDetector", bulletDetector);
  }

  // Stops listening to the game state and takes the reactions off both detectors.
  virtual void RemoveAllListener();
  virtual void PlayerTriggerEnter(Player::PlayerManager& /*player*/) {}
  virtual void PlayerTriggerExit(Player::PlayerManager& /*player*/) {}
  virtual void BulletTriggerEnter(Bullet& /*bullet*/) {}
  virtual void BulletTriggerExit(Bullet& /*bullet*/) {}
  virtual void GameStateFinished() {}

  // Authoring aids: the detectors on this same object.
  void FindBulletDetector();
  void FindPlayerDetector();

  bool IsListening() const { return _listening; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged(TolvekCore::Utility::GameState state);

  TolvekCore::Utility::GameStateSubscription _gameState;
  bool _listening = false;
};

}  // namespace TolvekGame::InGame::Interactable

template <>
struct engine::EnumNames<TolvekGame::InGame::Interactable::BulletHitType> {
  using E = TolvekGame::InGame::Interactable::BulletHitType;
  static constexpr EnumName<E> values[] = {{E::HitCount, "HitCount"},
                                           {E::BulletDamage, "BulletDamage"}};
};
