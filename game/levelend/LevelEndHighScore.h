#pragma once
// The flag at the best distance reached so far. Once the bonus starts it waits at its place until
// the player passes it, then runs `offset` ahead of the player; a flag of the podium area stops
// following once the player is more than MaxDistance past the area's start.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::Player {
class PlayerManager;
}

namespace TolvekGame::LevelEnd {

class LevelEndHighScore : public engine::Component {
 public:
  float offset = 3.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("offset", offset);
  }

  float MaxDistance = 9999.0f;

  void Initialize(bool isDefault, engine::Vector3 startDistance);
  void SetDistance(engine::Vector3 position);
  bool IsFollowing() const { return _openFollow; }

  void Update() override;

 private:
  bool _openFollow = false;
  bool _bonusStart = false;
  bool _isDefault = false;
  engine::Handle<Player::PlayerManager> _playerManager;
  engine::Vector3 _startDistance;
};

}  // namespace TolvekGame::LevelEnd
