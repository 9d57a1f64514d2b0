/*
 * Binds the named actions of two maps to members and connects callback objects to them.
 * Registration runs from AddCallbacks through the virtual Subscribe to Phases, which attaches or
 * detaches one handler according to the add flag, so both directions cover the same events. The
 * list of registered objects prevents double subscription and lets SetCallbacks replace them all.
 */
#include "game/input/TouchControls.h"

#include <algorithm>

namespace TolvekCore::InputSystem {

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::Bind(InputActionAsset& asset, std::string_view mapName) {
  _map = asset.FindActionMap(mapName, true);
  auto find = [&](std::string_view action) {
    InputAction* found = _map->FindAction(action);
    if (!found) {
      throw InputActionNotFound("Cannot find action '" + std::string(action) + "' in map '" +
                                std::string(mapName) + "'");
    }
    return found;
  };
  TouchInput = find("TouchInput");
  TouchPress = find("TouchPress");
  TouchPosition = find("TouchPosition");
}

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::Phases(
    InputAction* action, Callbacks* instance, void (Callbacks::*handler)(const CallbackContext&),
    bool add) {
  // One handler serves all three phases, so it has to tell from the context which one fired.
  for (engine::Event<const CallbackContext&>* phase :
       {&action->started, &action->performed, &action->canceled}) {
    if (add) {
      phase->Add(instance, handler);
    } else {
      phase->Remove(instance, handler);
    }
  }
}

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::Subscribe(Callbacks* instance, bool add) {
  Phases(TouchInput, instance, &Callbacks::OnTouchInput, add);
  Phases(TouchPress, instance, &Callbacks::OnTouchPress, add);
  Phases(TouchPosition, instance, &Callbacks::OnTouchPosition, add);
}

// AddCallbacks and UnregisterCallbacks reach this override through the virtual call, which adds
// the one action the Touch map lacks.
void TouchControls::SwipeMap::Subscribe(ISwipeActions* instance, bool add) {
  MapActions::Subscribe(instance, add);
  Phases(TouchDelta, instance, &ISwipeActions::OnTouchDelta, add);
}

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::AddCallbacks(Callbacks* instance) {
  if (!instance || std::find(_callbacks.begin(), _callbacks.end(), instance) != _callbacks.end()) {
    return;
  }
  _callbacks.push_back(instance);
  Subscribe(instance, true);
}

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::UnregisterCallbacks(Callbacks* instance) {
  // Leaves _callbacks untouched, because SetCallbacks calls this while iterating over that list.
  Subscribe(instance, false);
}

template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::RemoveCallbacks(Callbacks* instance) {
  auto it = std::find(_callbacks.begin(), _callbacks.end(), instance);
  if (it == _callbacks.end()) return;
  _callbacks.erase(it);
  UnregisterCallbacks(instance);
}

// Passing null just removes every registered instance, since AddCallbacks ignores null.
template <typename Callbacks>
void TouchControls::MapActions<Callbacks>::SetCallbacks(Callbacks* instance) {
  for (Callbacks* registered : _callbacks) UnregisterCallbacks(registered);
  _callbacks.clear();
  AddCallbacks(instance);
}

// The template bodies live in this source file, so these instantiations are what other files link
// against.
template class TouchControls::MapActions<TouchControls::ITouchActions>;
template class TouchControls::MapActions<TouchControls::ISwipeActions>;

// The asset is built in the initializer list, so it is ready before Bind looks up its maps.
TouchControls::TouchControls(const InputActionAssetData& data) : _asset(data) {
  Touch.Bind(_asset, "Touch");
  Swipe.Bind(_asset, "Swipe");
  Swipe.TouchDelta = Swipe._map->FindAction("TouchDelta");
  if (!Swipe.TouchDelta)
    throw InputActionNotFound("Cannot find action 'TouchDelta' in map 'Swipe'");
}

// The index keeps counting across maps: with three bindings in the first map, a match on the
// second binding of the next returns 4. That is also its position in Bindings(). Without a match
// the result is -1 and action is null.
int TouchControls::FindBinding(const InputBindingData& mask, InputAction*& action) {
  action = nullptr;
  int index = 0;
  for (auto& map : _asset.actionMaps()) {
    for (const InputBindingData& binding : map->bindings()) {
      if (binding.path == mask.path) {
        action = map->FindAction(binding.action);
        return index;
      }
      ++index;
    }
  }
  return -1;
}

// The pointers stay owned by the asset, so they must not outlive this object.
std::vector<InputAction*> TouchControls::Actions() {
  std::vector<InputAction*> all;
  for (auto& map : _asset.actionMaps()) {
    for (auto& action : map->actions()) all.push_back(action.get());
  }
  return all;
}

std::vector<InputBindingData> TouchControls::Bindings() {
  std::vector<InputBindingData> all;
  for (const auto& map : _asset.actionMaps()) {
    all.insert(all.end(), map->bindings().begin(), map->bindings().end());
  }
  return all;
}

}  // namespace TolvekCore::InputSystem
