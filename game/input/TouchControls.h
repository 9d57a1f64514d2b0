#pragma once
// The game's touch actions: the maps Touch and Swipe of the "TouchControls" action asset
// (assets/input/TouchControls.json), with each action as a member and callback registration per
// map. Building it looks every map and action up by name and fails with InputActionNotFound when
// one is missing; the instance owns its live actions and drops them when destroyed.
#include <string_view>
#include <vector>

#include "game/input/InputActions.h"

namespace TolvekCore::InputSystem {

class TouchControls {
 public:
  struct ITouchActions {
    virtual ~ITouchActions() = default;
    virtual void OnTouchInput(const CallbackContext& context) = 0;
    virtual void OnTouchPress(const CallbackContext& context) = 0;
    virtual void OnTouchPosition(const CallbackContext& context) = 0;
  };
  struct ISwipeActions : ITouchActions {
    virtual void OnTouchDelta(const CallbackContext& context) = 0;
  };

  // One map's view: its actions, enabling, and the callback interfaces registered on it.
  template <typename Callbacks>
  class MapActions {
   public:
    virtual ~MapActions() = default;
    InputActionMap& Get() const { return *_map; }
    void Enable() { _map->Enable(); }
    void Disable() { _map->Disable(); }
    bool enabled() const { return _map->enabled(); }

    InputAction* TouchInput = nullptr;
    InputAction* TouchPress = nullptr;
    InputAction* TouchPosition = nullptr;

    // Ignores null and already registered instances.
    void AddCallbacks(Callbacks* instance);
    void UnregisterCallbacks(Callbacks* instance);
    void RemoveCallbacks(Callbacks* instance);
    void SetCallbacks(Callbacks* instance);

   protected:
    friend class TouchControls;
    void Bind(InputActionAsset& asset, std::string_view mapName);
    virtual void Subscribe(Callbacks* instance, bool add);
    static void Phases(InputAction* action, Callbacks* instance,
                       void (Callbacks::*handler)(const CallbackContext&), bool add);

    InputActionMap* _map = nullptr;
    std::vector<Callbacks*> _callbacks;
  };

  class TouchMap : public MapActions<ITouchActions> {};
  class SwipeMap : public MapActions<ISwipeActions> {
   public:
    InputAction* TouchDelta = nullptr;

   private:
    friend class TouchControls;
    void Subscribe(ISwipeActions* instance, bool add) override;
  };

  explicit TouchControls(const InputActionAssetData& data);

  InputActionAsset& asset() { return _asset; }
  const std::vector<std::string>& controlSchemes() const { return _asset.controlSchemes(); }
  bool Contains(const InputAction* action) const { return _asset.Contains(action); }
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) {
    return _asset.FindAction(nameOrId, throwIfNotFound);
  }
  // The first binding whose path matches the mask's path, and its action.
  int FindBinding(const InputBindingData& mask, InputAction*& action);
  // Every action of every map, in map order.
  std::vector<InputAction*> Actions();
  // Every binding of every map, in map order.
  std::vector<InputBindingData> Bindings();
  void Enable() { _asset.Enable(); }
  void Disable() { _asset.Disable(); }

  TouchMap Touch;
  SwipeMap Swipe;

 private:
  InputActionAsset _asset;
};

}  // namespace TolvekCore::InputSystem
