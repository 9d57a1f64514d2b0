#pragma once
// The mount points of the guns on a costume, one layout per gun count. A count without its own
// layout takes the last one, so authoring layouts for 1 to 4 and 6 guns makes 5 guns use 6.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::InGame {

struct GunPointsContainer {
  int GunCount = 1;
  std::vector<engine::Handle<engine::GameObject>> PointTransformList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("GunCount", GunCount);
    v("PointTransformList", PointTransformList);
  }
};

class GunPointsController : public engine::Component {
 public:
  std::vector<GunPointsContainer> gunPointsContainerList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gunPointsContainerList", gunPointsContainerList);
  }

  // The points of the first layout for that count, else of the last layout; none without layouts.
  const std::vector<engine::Handle<engine::GameObject>>& GetGunPoints(int gunCount) const;
};

}  // namespace TolvekGame::InGame
