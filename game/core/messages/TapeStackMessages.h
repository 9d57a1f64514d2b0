#pragma once
// Messages of the tape stacks and their collector door.
#include "engine/scene/GameObject.h"
#include "game/core/messages/ObjectField.h"

namespace TolvekGame::InGame {

class TapeStackBase;
class TapeStackCollectorDoor;

// A stack reached its maximum or was run into. The stack's object rides with it, for the
// conveyor, which picks the stack up.
struct TapeStackCollectedREvent final : ReactiveSystem::SenderMessage<TapeStackBase> {
  TapeStackCollectedREvent(engine::Handle<TapeStackBase> stack,
                           engine::Handle<engine::GameObject> stackObject)
      : SenderMessage(stack), StackObject(stackObject) {}
  const engine::Handle<engine::GameObject> StackObject;
};

struct TapeStackCollectorDoorTriggeredByPlayerREvent final
    : ReactiveSystem::SenderMessage<TapeStackCollectorDoor> {
  using SenderMessage::SenderMessage;
};

// One parked stack landed on the player's gun. It carries the level the stack evolves a roll to,
// read when it landed, so the weapon need not know stacks.
struct TapeStackReachedPlayerFromCollectorREvent final
    : ReactiveSystem::SenderMessage<TapeStackCollectorDoor> {
  TapeStackReachedPlayerFromCollectorREvent(engine::Handle<TapeStackCollectorDoor> door,
                                            engine::Handle<TapeStackBase> stack,
                                            int lastEvolvedTapeLevel)
      : SenderMessage(door), TapeStack(stack), LastEvolvedTapeLevel(lastEvolvedTapeLevel) {}
  const engine::Handle<TapeStackBase> TapeStack;
  const int LastEvolvedTapeLevel;
  template <typename Json>
  void WriteFields(Json& out) const {
    SenderMessage::WriteFields(out);
    out["TapeStack"] = ReactiveSystem::ObjectField<Json>(TapeStack);
    out["LastEvolvedTapeLevel"] = LastEvolvedTapeLevel;
  }
};

}  // namespace TolvekGame::InGame
