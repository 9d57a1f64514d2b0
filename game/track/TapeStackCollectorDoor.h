#pragma once
// The door the conveyor carries collected stacks into. Each stack that enters its trigger volume
// is parked on the next slot (in turn, wrapping round the slots). When the player passes the door,
// once, every parked stack jumps onto the player's gun, landing on magazine slot i (i its place
// in the parked list, modulo the gun model's slots; the player when the gun has none), and each
// landing publishes TapeStackReachedPlayerFromCollectorREvent, on which the tape weapon evolves its
// lowest roll to the stack's level. The door needs a kinematic body beside its trigger to see the
// stacks, whose colliders have none.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/input/PlayerDetector.h"
#include "game/presentation/SfxData.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::InGame {

class TapeStackBase;

class TapeStackCollectorDoor : public engine::Component {
 public:
  engine::Handle<Player::PlayerDetector> playerDetector;
  // The parking slots.
  std::vector<engine::Handle<engine::GameObject>> stackRootList;
  engine::AssetRef<TolvekCore::Audio::SfxData> evolveSfx;  // may be empty
  // Shows how many stacks are parked; may be empty.
  engine::Handle<engine::TextMesh> stackCountText;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playerDetector", playerDetector);
    v("stackRootList", stackRootList);
    v("evolveSfx", evolveSfx);
    v("stackCountText", stackCountText);
  }

  // Once: hands every parked stack over to the player's gun.
  void PlayerTrigger(Player::PlayerManager& player);
  // Parks a stack on the next slot; a stack already parked is left where it is.
  void Park(TapeStackBase& stack);

  const std::vector<engine::Handle<TapeStackBase>>& CollectedTapeStacks() const {
    return _collectedTapeStackList;
  }
  bool IsPlayerTriggered() const { return _isPlayerTriggered; }

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void KillSequences();
  void ShowCount();

  std::vector<engine::Handle<TapeStackBase>> _collectedTapeStackList;
  std::vector<engine::Sequence> _seqList;
  bool _isPlayerTriggered = false;
};

}  // namespace TolvekGame::InGame
