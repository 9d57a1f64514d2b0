#pragma once
// The scene's default parent for pooled instances.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekCore::Essential::ObjectPooling {

class PoolParent final : public engine::Component {
 public:
  // The first active PoolParent of the current world, found on first use and again once the held
  // one is destroyed; null when the scene has none.
  static PoolParent* Instance();

 private:
  static engine::Handle<PoolParent> _instance;
};

}  // namespace TolvekCore::Essential::ObjectPooling
