/*
 * Keeps the bus's shared tables, one channel per message class and one list of level handles, and
 * ends subscriptions singly, by level or all at once.
 */
#include "game/core/ReactiveMessageHelper.h"

namespace ReactiveSystem {

void Subscription::Dispose() {
  if (!_id) return;
  auto& channels = ReactiveMessageHelper::Channels();
  auto it = channels.find(_messageClass);
  if (it != channels.end()) it->second->Remove(_id);
  // Only this copy forgets the id; the copy kept by ClearOnLevelChanged still holds it.
  _id = {};
}

std::unordered_map<std::type_index, std::unique_ptr<ReactiveMessageHelper::ChannelBase>>&
ReactiveMessageHelper::Channels() {
  static std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels;
  return channels;
}

Subscription ReactiveMessageHelper::ClearOnLevelChanged(Subscription handle) {
  LevelDisposableList().push_back(handle);
  return handle;
}

void ReactiveMessageHelper::ClearSubs() {
  // The channels themselves stay in the map; only their listeners go.
  for (auto& [type, channel] : Channels()) channel->Clear();
}

std::vector<Subscription>& ReactiveMessageHelper::LevelDisposableList() {
  static std::vector<Subscription> list;
  return list;
}

void ReactiveMessageHelper::EndLevelSubscriptions() {
  std::vector<Subscription>& list = LevelDisposableList();
  for (Subscription& handle : list) {
    if (handle) handle.Dispose();
  }
  list.clear();
}

}  // namespace ReactiveSystem
