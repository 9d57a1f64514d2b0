#pragma once
// A player trigger that also watches the player's travelled distance against its own z: once
// Initialize has run, it announces the player approaching within distanceToEnableBeforeInteraction
// and having passed by more than distanceToEnableFarAwayInteraction, each at most once. The road
// gap and the level end use it.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/input/PlayerDetector.h"

namespace TolvekGame::Player {

class LevelEndPlayerDetector : public PlayerDetector {
 public:
  bool checkBeforeInteraction = false;
  float distanceToEnableBeforeInteraction = 0.0f;
  bool checkFarAwayInteraction = false;
  float distanceToEnableFarAwayInteraction = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("checkBeforeInteraction", checkBeforeInteraction);
    v("distanceToEnableBeforeInteraction", distanceToEnableBeforeInteraction);
    v("checkFarAwayInteraction", checkFarAwayInteraction);
    v("distanceToEnableFarAwayInteraction", distanceToEnableFarAwayInteraction);
  }

  engine::Event<> OnBeforeInteraction;
  engine::Event<> OnFarAwayInteraction;

  // Takes the player and the detector's own z, and arms the chosen checks.
  void Initialize();
  void CheckBeforeInteraction();
  void CheckFarAwayInteraction();

  void Update() override;

 private:
  PlayerManager* Player();

  bool _isBeforeInteractionCompleted = false;
  bool _isFarAwayInteractionCompleted = false;
  bool _checkBefore = false;  // the checks run each frame
  bool _checkFarAway = false;
  float _myDistance = 0.0f;
  engine::Handle<PlayerManager> _playerManager;
};

}  // namespace TolvekGame::Player
