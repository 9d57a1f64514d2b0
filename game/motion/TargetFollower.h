#pragma once
// Copies a target's position on chosen axes, in the tick chosen by updateType, optionally keeping
// the distance the two had when the follower was created.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/UtilityTypes.h"

namespace TolvekCore::Helpers {

class TargetFollower final : public engine::Component {
 public:
  // Authored.
  engine::Handle<engine::GameObject> target;
  Utility::UpdateType updateType = Utility::UpdateType::Normal;
  bool keepOffset = false;
  bool followX = false;
  bool followY = false;
  bool followZ = false;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("target", target);
    v("updateType", updateType);
    v("keepOffset", keepOffset);
    v("followX", followX);
    v("followY", followY);
    v("followZ", followZ);
  }

  // Takes the offset and adds the follower for the chosen tick; an update type out of range is
  // logged and adds none.
  void Awake() override;

  // Added at run time; carries its own copy of the settings, taken once by Init.
  class UpdateFollowerBase : public engine::Component {
   public:
    void Init(const TargetFollower& targetFollower);
    // Nothing before Init, nor once the target is gone.
    void Follow();

   private:
    bool _isInitialized = false;
    engine::Handle<engine::GameObject> _target;
    bool _keepOffset = false;
    engine::Vector3 _offset;
    bool _followX = false;
    bool _followY = false;
    bool _followZ = false;
  };
  class NormalUpdateFollower final : public UpdateFollowerBase {
   public:
    void Update() override { Follow(); }
  };
  class FixedUpdateFollower final : public UpdateFollowerBase {
   public:
    void FixedUpdate() override { Follow(); }
  };
  class LateUpdateFollower final : public UpdateFollowerBase {
   public:
    void LateUpdate() override { Follow(); }
  };

 private:
  engine::Vector3 _offset;
};

}  // namespace TolvekCore::Helpers
