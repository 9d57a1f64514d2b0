/*
 * Builds the player template under this object's transform during Awake.
 */
#include "game/util/PlayerHolder.h"

void PlayerHolder::Awake() {
  playerParent.Instantiate(GetWorld(), &GetTransform());
}
