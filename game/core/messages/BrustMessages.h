/*
 * Lets burst spheres and breakable parts announce two moments each: being triggered, and the end
 * of a wait. Each message carries only a handle to its sender, so forward declarations are enough
 * here; the full type is needed where a message is published.
 */
#pragma once
// Messages of the burst towers and spheres on the road.
#include "game/core/messages/ObjectField.h"

namespace TolvekGame::InGame {

class BrustBreakablePart;
class BrustSphereController;

struct BrustSphereTriggeredREvent final : ReactiveSystem::SenderMessage<BrustSphereController> {
  using SenderMessage::SenderMessage;
};
struct BrustSphereWaitFinishedREvent final : ReactiveSystem::SenderMessage<BrustSphereController> {
  using SenderMessage::SenderMessage;
};
struct BrustBreakablePartTriggeredREvent final : ReactiveSystem::SenderMessage<BrustBreakablePart> {
  using SenderMessage::SenderMessage;
};
struct BrustBreakablePartWaitFinishedREvent final
    : ReactiveSystem::SenderMessage<BrustBreakablePart> {
  using SenderMessage::SenderMessage;
};

}  // namespace TolvekGame::InGame
