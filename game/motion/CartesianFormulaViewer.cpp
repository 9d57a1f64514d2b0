/*
 * Asks the world to destroy this component, not its object, on Awake.
 */
#include "game/motion/CartesianFormulaViewer.h"

#include "engine/scene/World.h"

namespace TolvekCore::Helpers {

void CartesianFormulaViewer::Awake() {
  GetWorld().Destroy(this);
}

}  // namespace TolvekCore::Helpers
