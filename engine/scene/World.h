#pragma once
// The world: every live scene object, the clock, routines, input and engine systems, and the
// frame loop that drives them.
//
// One frame, in order:
//   1. input (handed in by the host before RunFrame), then each system's ProcessInput
//   2. zero or more physics steps of fixed length: pending starts, physics-step ticks, routines
//      waiting for a physics step, each system's PhysicsStep (integration, then callbacks)
//   3. pending starts, frame ticks
//   4. routines (next frame, seconds, conditions, child routines)
//   5. each system's Animate (tweens and delayed calls)
//   6. late ticks
//   7. each system's Render
//   8. end-of-frame routines
//   9. pending destructions, then a pending scene load
// Objects and components added during a tick pass are ticked from the next pass on; destruction
// always waits for step 9, so pointers taken during a frame stay valid until its end.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;
  static constexpr int kMaxPhysicsStepsPerFrame = 8;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game code runs in (the most recently created live one).
  static World& Current();
  static World* CurrentOrNull();

  Clock& GetClock() { return _clock; }
  const Clock& GetClock() const { return _clock; }
  Input& GetInput() { return _input; }
  RoutineScheduler& Routines() { return _routines; }

  void RunFrame(float unscaledDeltaSeconds);

  // A new active object at the origin, under `parent` or at the scene's roots.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Destruction happens at the end of the frame (or once `delaySeconds` of scaled time have
  // passed); children go with their parent. Asking twice is harmless.
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // While a construction scope is open, components added to objects are not awakened; closing
  // the outermost scope awakens them object by object in creation order (parents first), as
  // instantiating a template needs: every object and field exists before any Awake runs. An
  // exception from a creation hook (Awake, OnEnable) stops the awakening: every tree built in the
  // scope is deleted at once, and the message names the object and component.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& world);
    // Closes the scope if Close() did not; a creation hook's failure is logged.
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    // Deletes at once a tree built inside this scope, before any of its components awoke, so
    // that a build which failed half-way leaves nothing behind.
    void Discard(GameObject& root);
    // Closes the scope now. False, with the message, when closing the outermost scope ran a
    // creation hook that threw: what the scope built is gone.
    bool Close(std::string* error = nullptr);

   private:
    World& _world;
    bool _open = true;
  };

  const std::vector<Transform*>& Roots() const { return _roots; }

  // Scenes: a scene is the set of root objects a builder makes. Loading replaces every root not
  // kept across loads, at the end of the current frame.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  void LoadScene(const std::string& name);
  // Loads at once; for the host's first scene, before any frame runs.
  bool LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return _activeScene; }

  template <typename T>
  T* FindFirstObjectOfType(bool includeInactive = false) const;
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

  template <typename T>
  T& AddSystem(std::unique_ptr<T> system);
  template <typename T>
  T* GetSystem() const;

  void NotifyApplicationFocus(bool hasFocus);
  void NotifyApplicationQuit();

  size_t ObjectCount() const { return _objectCount; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void AwakenAndEnable(Component& c);
  void Disable(Component& c);
  void RunPendingStarts();
  void Tick(Component::TickList list, void (Component::*hook)());
  void AddToTickLists(Component& c);
  void RemoveFromTickLists(Component& c);
  void ProcessDestructions();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void DeleteTree(GameObject* object);
  void CompactTickLists();
  bool ReplaceScene(const std::string& name);
  // Empty, or the failure of a creation hook (see ConstructionScope).
  std::string EndConstruction();
  void DeleteConstructed(const std::vector<Handle<GameObject>>& built);
  template <typename Visit>
  void VisitComponents(Visit visit);

  Clock _clock;
  Input _input;
  RoutineScheduler _routines{_clock};
  std::vector<std::unique_ptr<WorldSystem>> _systems;
  std::vector<Transform*> _roots;
  size_t _objectCount = 0;

  std::vector<Component*> _tickLists[Component::kTickListCount];
  bool _tickListsDirty = false;
  std::vector<Handle<Component>> _pendingStarts;
  std::vector<Handle<Component>> _startBatch;

  struct DelayedDestroy {
    Handle<GameObject> object;
    double dueTime;
  };
  std::vector<Handle<GameObject>> _pendingDestroys;
  std::vector<Handle<Component>> _pendingComponentDestroys;
  std::vector<DelayedDestroy> _delayedDestroys;

  int _constructionDepth = 0;
  std::vector<Handle<GameObject>> _constructed;

  std::unordered_map<std::string, SceneBuilder> _scenes;
  std::string _activeScene;
  std::string _pendingScene;
  float _physicsAccumulator = 0.0f;
  World* _previousCurrent = nullptr;
};

template <typename T>
T* World::FindFirstObjectOfType(bool includeInactive) const {
  for (Transform* root : _roots) {
    if (T* found = root->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (Transform* root : _roots) {
    root->GetGameObject().GetComponentsInChildren(out, includeInactive);
  }
}

template <typename T>
T& World::AddSystem(std::unique_ptr<T> system) {
  T& ref = *system;
  _systems.push_back(std::move(system));
  return ref;
}

template <typename T>
T* World::GetSystem() const {
  for (const auto& s : _systems) {
    if (auto* t = dynamic_cast<T*>(s.get())) return t;
  }
  return nullptr;
}

}  // namespace engine
