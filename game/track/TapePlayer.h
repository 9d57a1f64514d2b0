#pragma once
// Marks the player object for the tape stacks, and can freeze the player's steering: every swerve
// controller stops steering and the parts they move line up with the first one (the camera
// follower stays behind in the level). While enabled it is TapePlayer::Instance() and in the
// object registry.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ITolvekObject.h"
#include "game/input/HorizontalSwerveInputController.h"
#include "game/input/UnitManager.h"

namespace TolvekGame::InGame {

class TapePlayer : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  using SwerveController = TolvekCore::InputSystem::HorizontalSwerveInputController;

  engine::Handle<engine::GameObject> cameraFollower;
  engine::Handle<engine::GameObject> model;
  engine::Handle<engine::GameObject> gyro;
  engine::Handle<Units::UnitManager> unitManager;
  std::vector<engine::Handle<SwerveController>> swerveInputController;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("cameraFollower", cameraFollower);
    v("model", model);
    v("gyro", gyro);
    v("unitManager", unitManager);
    v("swerveInputController", swerveInputController);
  }

  // The enabled tape player, or null.
  static TapePlayer* Instance();

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }

  void DisableInput();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _instanceId = 0;
};

}  // namespace TolvekGame::InGame
