#pragma once
// Messages of the tape stacks and their collector door.
#include "game/core/messages/ObjectField.h"

namespace TolvekGame::InGame {

class TapeStack;
class TapeStackBase;
class TapeStackCollectorDoor;

struct TapeStackCollectedREvent final : ReactiveSystem::SenderMessage<TapeStackBase> {
  using SenderMessage::SenderMessage;
};

struct TapeStackCollectorDoorTriggeredByPlayerREvent final
    : ReactiveSystem::SenderMessage<TapeStackCollectorDoor> {
  using SenderMessage::SenderMessage;
};

struct TapeStackReachedPlayerFromCollectorREvent final
    : ReactiveSystem::SenderMessage<TapeStackCollectorDoor> {
  TapeStackReachedPlayerFromCollectorREvent(engine::Handle<TapeStackCollectorDoor> door,
                                            engine::Handle<TapeStack> stack)
      : SenderMessage(door), Stack(stack) {}
  const engine::Handle<TapeStack> Stack;
  template <typename Json>
  void WriteFields(Json& out) const {
    SenderMessage::WriteFields(out);
    out["TapeStack"] = ReactiveSystem::ObjectField<Json>(Stack);
  }
};

}  // namespace TolvekGame::InGame
