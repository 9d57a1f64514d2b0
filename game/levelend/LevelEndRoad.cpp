/*
 * Tints, moves and stretches one segment; x and y scale are set back to 1, so repeated calls
 * accumulate no stretch.
 */
#include "game/levelend/LevelEndRoad.h"

#include "engine/scene/Transform.h"
#include "game/levelend/Tint.h"

namespace TolvekGame::LevelEnd {

void LevelEndRoad::Initialize(engine::Vector3 position, engine::Color colour, float scale) {
  TintAllSlots(myRenderer.Get(), colour);
  GetTransform().SetPosition(position);
  GetTransform().SetLocalScale({1.0f, 1.0f, scale});
}

}  // namespace TolvekGame::LevelEnd
