#pragma once
// The process-wide event bus. A message is a ReactiveGameEvent of one class; publishing hands it
// synchronously to the current subscribers of exactly that class, in subscription order, before
// Publish returns. Subscriptions that belong to the current level go through ClearOnLevelChanged
// and end together before the next level load.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/core/TraceSink.h"
#include "game/core/TypeName.h"

namespace ReactiveSystem {

// The base of every message. Messages carry their data in read-only fields set at creation.
struct ReactiveGameEvent {};

// Ends one subscription when disposed; disposing again, or after ClearSubs, does nothing.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::type_index messageClass, engine::ListenerId id)
      : _messageClass(messageClass), _id(id) {}

  void Dispose();
  explicit operator bool() const { return static_cast<bool>(_id); }

 private:
  std::type_index _messageClass = typeid(void);
  engine::ListenerId _id;
};

class ReactiveMessageHelper {
 public:
  template <typename T>
  class Stream {
   public:
    template <typename Callback>
    Subscription Subscribe(Callback&& callback) {
      return {typeid(T), ChannelOf<T>().Add(std::forward<Callback>(callback))};
    }
  };

  template <typename T>
  static void Publish(const T& evnt);

  template <typename T>
  static Stream<T> OnEvent() {
    return {};
  }

  // Keeps the handle in the level disposable list and returns it.
  static Subscription ClearOnLevelChanged(Subscription handle);
  // Drops every subscription of every message class.
  static void ClearSubs();
  static std::vector<Subscription>& LevelDisposableList();
  // Disposes every live handle of the level list in order, then empties the list.
  static void EndLevelSubscriptions();

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
    virtual void Remove(engine::ListenerId id) = 0;
    virtual void Clear() = 0;
  };
  template <typename T>
  struct Channel final : ChannelBase {
    engine::Event<const T&> subscribers;
    void Remove(engine::ListenerId id) override { subscribers.Remove(id); }
    void Clear() override { subscribers.RemoveAll(); }
  };

  friend class Subscription;
  static std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>>& Channels();
  template <typename T>
  static engine::Event<const T&>& ChannelOf();
  template <typename T>
  static void Trace(const T& evnt);
};

template <typename T>
engine::Event<const T&>& ReactiveMessageHelper::ChannelOf() {
  std::unique_ptr<ChannelBase>& slot = Channels()[typeid(T)];
  if (!slot) slot = std::make_unique<Channel<T>>();
  return static_cast<Channel<T>&>(*slot).subscribers;
}

template <typename T>
void ReactiveMessageHelper::Publish(const T& evnt) {
  static_assert(std::is_base_of_v<ReactiveGameEvent, T>, "messages derive from ReactiveGameEvent");
  if (TolvekCore::Diagnostics::CurrentTraceSink()) Trace(evnt);
  auto& channels = Channels();
  auto it = channels.find(typeid(T));
  if (it == channels.end()) return;
  static_cast<Channel<T>&>(*it->second).subscribers.Invoke(evnt);
}

template <typename T>
void ReactiveMessageHelper::Trace(const T& evnt) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  if constexpr (requires { evnt.WriteFields(fields); }) evnt.WriteFields(fields);
  TolvekCore::Diagnostics::CurrentTraceSink()->MessagePublished(
      TolvekCore::Helpers::TypeShortName<T>(), fields);
}

}  // namespace ReactiveSystem
