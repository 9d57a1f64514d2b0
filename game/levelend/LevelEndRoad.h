#pragma once
// One coloured road segment of the bonus area: a unit-length body stretched along z.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::LevelEnd {

class LevelEndRoad : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> myRenderer;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("myRenderer", myRenderer);
  }

  // Every material slot of the renderer gets the colour; the segment moves to position with a
  // local scale of (1, 1, scale).
  void Initialize(engine::Vector3 position, engine::Color colour, float scale);
};

}  // namespace TolvekGame::LevelEnd
