#pragma once
// Messages that name scene objects. A trace names an object by its instance id, or null once it
// is gone. Fields are written from member templates, so that an object's type only has to be
// complete where the message is published.
#include "engine/scene/Handle.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TypeName.h"

namespace ReactiveSystem {

template <typename Json, typename T>
Json ObjectField(const engine::Handle<T>& handle) {
  const engine::Object* object = handle.Get();
  return object ? Json(object->GetInstanceID()) : Json();
}

// A message whose one field is the object that sent it, written under its type's name.
template <typename T>
struct SenderMessage : ReactiveGameEvent {
  explicit SenderMessage(engine::Handle<T> sender) : Sender(sender) {}
  const engine::Handle<T> Sender;
  template <typename Json>
  void WriteFields(Json& out) const {
    out[std::string(TolvekCore::Helpers::TypeShortName<T>())] = ObjectField<Json>(Sender);
  }
};

}  // namespace ReactiveSystem
