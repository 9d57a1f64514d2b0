/*
 * Settles the default target once, at creation; losing it later brings no new default.
 */
#include "game/motion/StandardMechanicBase.h"

namespace TolvekCore::CoreMechanics {

void StandardMechanicBase::Awake() {
  if (!target) target = &GetGameObject();
  MechanicBase::Awake();
}

}  // namespace TolvekCore::CoreMechanics
