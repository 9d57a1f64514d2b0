/*
 * Runs the scene: creates and destroys objects, delivers component callbacks and steps each frame
 * in a fixed order. AwakenAndEnable queues a newly enabled component for Start, and ticks skip it
 * until Start has run. Destroy only marks and queues; RunFrame empties the queues after rendering,
 * so a queued object still exists for the rest of the frame's ticks. Construction scopes hold back
 * awakening until a whole group is built. Callbacks can re-enter the world, so state flags change
 * before a callback is called.
 */
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;
// Rounding slack when comparing accumulated float frame times with a step or a deadline.
constexpr double kTimeSlack = 1e-6;
}  // namespace

World::World() {
  _previousCurrent = g_current;
  g_current = this;
  for (auto& list : _tickLists) list.reserve(256);
}

World::~World() {
  // Routines stop first, then objects go while the systems still exist, so that OnDisable and
  // OnDestroy can still use them.
  _routines.StopAll();
  while (!_roots.empty()) DestroyNow(_roots.front()->GetGameObject());
  _systems.clear();
  if (g_current == this) g_current = _previousCurrent;
}

World& World::Current() {
  ENGINE_ASSERT(g_current,
                "World::Current: no world exists; create an engine::World (tests make their own)");
  return *g_current;
}
World* World::CurrentOrNull() {
  return g_current;
}

// The world owns the object, through its root list or the parent's child list, until DeleteTree
// frees it. The active flag is set directly, without callbacks, because a new object has no
// components yet.
GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto* object = new GameObject(*this, std::move(name));
  ++_objectCount;
  Transform& t = object->_transform;
  if (parent) {
    t._parent = parent;
    parent->_children.push_back(&t);
    object->_activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
  } else {
    _roots.push_back(&t);
  }
  if (_constructionDepth > 0) _constructed.push_back(object);
  return object;
}

// A delayed request does not set _destroyRequested, so an immediate Destroy before the due time
// still takes effect. With Time() at 10 and a delay of 0.5, the object is queued by the first
// ProcessDestructions that finds Time() at 10.5, less the slack.
void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0.0f) {
    _delayedDestroys.push_back({object, _clock.Time() + delaySeconds});
    return;
  }
  if (object->_destroyRequested) return;
  object->_destroyRequested = true;
  _pendingDestroys.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->_destroyRequested) return;
  component->_destroyRequested = true;
  _pendingComponentDestroys.push_back(component);
}

// Marks the root, because ReplaceScene tests only roots; the whole tree around the object is kept.
void World::DontDestroyOnLoad(GameObject* object) {
  if (object) object->GetTransform().Root()->GetGameObject()._keepAcrossLoads = true;
}

World::ConstructionScope::ConstructionScope(World& world) : _world(world) {
  ++_world._constructionDepth;
}

World::ConstructionScope::~ConstructionScope() {
  std::string error;
  if (!Close(&error)) Log::Error("Scene", error);
}

// Only the outermost scope awakens anything; an inner one returns true at once. The depth is
// already 0 when EndConstruction runs, which lets AwakenAndEnable proceed. A second Close, such as
// the destructor's, does nothing.
bool World::ConstructionScope::Close(std::string* error) {
  if (!_open) return true;
  _open = false;
  if (--_world._constructionDepth != 0) return true;
  std::string failure = _world.EndConstruction();
  if (failure.empty()) return true;
  if (error) *error = std::move(failure);
  return false;
}

// Deletes at once instead of at the end of the frame. Components that were never awoken get
// neither OnDisable nor OnDestroy.
void World::ConstructionScope::Discard(GameObject& root) {
  _world.DestroyNow(root);
}

namespace {

// Built from the object upwards: "Hand" under "Arm" becomes "/Hand", then "Arm/Hand".
std::string ObjectPath(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path.insert(0, "/").insert(0, t->GetGameObject().Name());
  }
  return path;
}

// __cxa_demangle allocates with malloc, so its buffer goes to free, which accepts null. If
// demangling fails, the raw name is used.
std::string TypeName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  std::free(readable);
  return name;
}

}  // namespace

// Awakens the queued objects in queue order and returns an empty string on success. The first
// std::exception deletes the objects of the whole group and returns a description. Inactive
// objects are passed over and awaken when they are first activated.
std::string World::EndConstruction() {
  std::vector<Handle<GameObject>> built;
  built.swap(_constructed);
  for (const Handle<GameObject>& h : built) {
    GameObject* object = h.Get();
    if (!object || !object->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < object->_components.size(); ++i) {
      Component& c = *object->_components[i];
      try {
        AwakenAndEnable(c);
      } catch (const std::exception& e) {
        // Composed before the deletion, which frees the object and component it names.
        std::string failure = "object '" + ObjectPath(*object) + "', component '" + TypeName(c) +
                              "' failed as it was created: " + e.what();
        DeleteConstructed(built);
        return failure;
      }
    }
  }
  return {};
}

void World::DeleteConstructed(const std::vector<Handle<GameObject>>& built) {
  std::unordered_set<const GameObject*> members;
  for (const Handle<GameObject>& h : built) members.insert(h.Get());
  for (const Handle<GameObject>& h : built) {
    GameObject* object = h.Get();
    if (!object) continue;  // went with its parent
    const Transform* parent = object->GetTransform().Parent();
    // Only the tops of the built trees are destroyed here; an object whose parent was also built
    // goes with that parent.
    if (!parent || !members.count(&parent->GetGameObject())) DestroyNow(*object);
  }
}

// May be called repeatedly. Each flag is set before its callback, so a nested call from Awake or
// OnEnable does not deliver the same one twice.
void World::AwakenAndEnable(Component& c) {
  if (c._destroyRequested) return;
  const GameObject& object = *c._gameObject;
  if (!object.ActiveInHierarchy()) return;
  if (!c._awoken) {
    if (_constructionDepth > 0) return;  // awakened when the scope closes
    c._awoken = true;
    AddToTickLists(c);
    c.Awake();
    if (!object.ActiveInHierarchy()) return;  // Awake deactivated its own object
  }
  if (c._enabled && !c._enableDelivered) {
    c._enableDelivered = true;
    c.OnEnable();
    // A component re-enabled before its Start is queued twice; RunPendingStarts ignores the
    // repeat.
    if (!c._started) _pendingStarts.push_back(&c);
  }
}

void World::Disable(Component& c) {
  if (!c._enableDelivered) return;
  c._enableDelivered = false;
  c.OnDisable();
}

void World::AddToTickLists(Component& c) {
  for (int list = 0; list < Component::kTickListCount; ++list) {
    if (!(c._tickMask & (1u << list))) continue;
    c._tickIndex[list] = static_cast<int32_t>(_tickLists[list].size());
    _tickLists[list].push_back(&c);
  }
}

// Leaves a null hole instead of erasing, so that a Tick in progress keeps its place;
// CompactTickLists closes the holes at the end of the frame.
void World::RemoveFromTickLists(Component& c) {
  for (int list = 0; list < Component::kTickListCount; ++list) {
    if (c._tickIndex[list] < 0) continue;
    _tickLists[list][static_cast<size_t>(c._tickIndex[list])] = nullptr;
    c._tickIndex[list] = -1;
    _tickListsDirty = true;
  }
}

// Keeps the tick order: [A, null, C] becomes [A, C], and C's stored index goes from 2 to 1.
void World::CompactTickLists() {
  if (!_tickListsDirty) return;
  for (int list = 0; list < Component::kTickListCount; ++list) {
    std::vector<Component*>& v = _tickLists[list];
    size_t out = 0;
    for (Component* c : v) {
      if (!c) continue;
      c->_tickIndex[list] = static_cast<int32_t>(out);
      v[out++] = c;
    }
    v.resize(out);
  }
  _tickListsDirty = false;
}

// Repeats until the queue is empty, since a Start may enable more components. One that was
// disabled before its turn is dropped here and queued again when it is next enabled.
void World::RunPendingStarts() {
  while (!_pendingStarts.empty()) {
    _startBatch.swap(_pendingStarts);
    for (const Handle<Component>& h : _startBatch) {
      Component* c = h.Get();
      if (!c || c->_started || !c->_enableDelivered) continue;
      c->_started = true;
      c->Start();
    }
    _startBatch.clear();
  }
}

void World::Tick(Component::TickList list, void (Component::*hook)()) {
  std::vector<Component*>& v = _tickLists[list];
  // Components added during the pass land past `count` and tick from the next pass.
  const size_t count = v.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = v[i];
    if (c && c->_started && c->_enableDelivered) (c->*hook)();
  }
}

void World::RunFrame(float unscaledDeltaSeconds) {
  _clock.BeginFrame(unscaledDeltaSeconds);
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->ProcessInput(_input);

  const float step = _clock.FixedDeltaTime();
  _physicsAccumulator += _clock.DeltaTime();
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run (if the limit allows) and 0.01 carries
  // over to the next frame. The slack lets 0.0199995 count as a full step; the tiny negative
  // remainder is cleared after the loop.
  while (step > 0.0f && _physicsAccumulator + kTimeSlack >= step) {
    if (steps == kMaxPhysicsStepsPerFrame) {
      _physicsAccumulator = 0.0;  // too far behind: drop the backlog rather than spiral
      break;
    }
    _physicsAccumulator -= step;
    ++steps;
    _clock.BeginPhysicsStep();
    RunPendingStarts();
    Tick(Component::kFixedTick, &Component::FixedUpdate);
    _routines.ResumePhysicsStep();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->PhysicsStep(step);
    _clock.EndPhysicsStep();
  }
  if (_physicsAccumulator < 0.0) _physicsAccumulator = 0.0;

  // No starts run after this point in the frame, so a component first enabled during Update gets
  // no LateUpdate now and has its Start in the next frame.
  RunPendingStarts();
  Tick(Component::kFrameTick, &Component::Update);
  _routines.ResumeFrame();
  for (size_t i = 0; i < _systems.size(); ++i) {
    _systems[i]->Animate(_clock.DeltaTime(), _clock.UnscaledDeltaTime());
  }
  Tick(Component::kLateTick, &Component::LateUpdate);
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Render();
  _routines.ResumeEndOfFrame();

  ProcessDestructions();
  if (!_pendingScene.empty()) {
    std::string name;
    // Emptied before loading, so that a LoadScene made while the new scene is built stays queued
    // for the next frame.
    name.swap(_pendingScene);
    ReplaceScene(name);
  }
  CompactTickLists();
}

void World::ProcessDestructions() {
  for (size_t i = 0; i < _delayedDestroys.size();) {
    if (_clock.Time() + kTimeSlack >= _delayedDestroys[i].dueTime) {
      Destroy(_delayedDestroys[i].object.Get());
      _delayedDestroys.erase(_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // A destruction callback may ask for more; those are handled in the same pass.
  while (!_pendingComponentDestroys.empty() || !_pendingDestroys.empty()) {
    for (size_t i = 0; i < _pendingComponentDestroys.size(); ++i) {
      if (Component* c = _pendingComponentDestroys[i].Get()) DestroyComponentNow(*c);
    }
    _pendingComponentDestroys.clear();
    for (size_t i = 0; i < _pendingDestroys.size(); ++i) {
      if (GameObject* object = _pendingDestroys[i].Get()) DestroyNow(*object);
    }
    _pendingDestroys.clear();
  }
}

// Disables the tree, sends OnDestroy, then unlinks and frees it without waiting for the end of the
// frame. Clearing _awoken before the callback keeps OnDestroy from being delivered twice.
void World::DestroyNow(GameObject& object) {
  object._destroyRequested = true;
  if (object.ActiveInHierarchy()) object.PropagateActive(false);
  // OnDestroy parent first. Walk by index: a callback may change the tree.
  std::vector<Handle<GameObject>> order;
  order.push_back(&object);
  for (size_t i = 0; i < order.size(); ++i) {
    GameObject* o = order[i].Get();
    if (!o) continue;
    for (size_t k = 0; k < o->_components.size(); ++k) {
      Component& c = *o->_components[k];
      if (c._awoken) {
        c._awoken = false;
        c.OnDestroy();
      }
    }
    for (Transform* child : o->_transform._children) order.push_back(&child->GetGameObject());
  }
  if (!Handle<GameObject>(&object)) return;
  // Fetched before _parent is cleared, as SiblingList chooses the list by it.
  std::vector<Transform*>& siblings = object._transform.SiblingList();
  siblings.erase(std::find(siblings.begin(), siblings.end(), &object._transform));
  object._transform._parent = nullptr;
  DeleteTree(&object);
}

// Frees children before their parent. The tick lists hold raw pointers, so each component leaves
// them before it is deleted.
void World::DeleteTree(GameObject* object) {
  for (Transform* child : object->_transform._children) DeleteTree(&child->GetGameObject());
  for (auto& c : object->_components) {
    RemoveFromTickLists(*c);
    c->StopAllRoutines();
  }
  delete object;
  --_objectCount;
}

void World::DestroyComponentNow(Component& c) {
  Disable(c);
  c.StopAllRoutines();
  if (c._awoken) {
    c._awoken = false;
    c.OnDestroy();
  }
  RemoveFromTickLists(c);
  auto& list = c._gameObject->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  _scenes[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
  return _scenes.count(name) != 0;
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene", "no scene named '" + name + "'");
    return;
  }
  _pendingScene = name;
}

// Replaces the scene before returning, so pointers into the old scene are invalid afterwards
// unless their root was kept.
bool World::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene", "no scene named '" + name + "'");
    return false;
  }
  return ReplaceScene(name);
}

// The old scene is gone before the builder runs, so a failed load does not bring it back. Inside
// an outer construction scope this returns true early, and awakening waits for that scope.
bool World::ReplaceScene(const std::string& name) {
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->SceneUnloading();
  std::vector<Handle<GameObject>> leaving;
  for (Transform* root : _roots) {
    if (!root->GetGameObject()._keepAcrossLoads) leaving.push_back(&root->GetGameObject());
  }
  for (const Handle<GameObject>& h : leaving) {
    if (GameObject* object = h.Get()) DestroyNow(*object);
  }
  ProcessDestructions();
  _activeScene = name;
  // A copy, so that the builder may register its own scene name again while it runs.
  SceneBuilder builder = _scenes[name];
  ConstructionScope scope(*this);
  builder(*this);
  std::string error;
  if (scope.Close(&error)) return true;
  Log::Error("Scene", "scene '" + name + "': " + error);
  return false;
}

// Visits parents before children and siblings in order; pushing them in reverse makes the first
// one pop first. An inactive object hides its whole subtree.
template <typename Visit>
void World::VisitComponents(Visit visit) {
  // Collected first: a notice may change the tree.
  std::vector<Handle<Component>> targets;
  std::vector<Transform*> stack(_roots.rbegin(), _roots.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& object = t->GetGameObject();
    if (!object.ActiveInHierarchy()) continue;
    for (auto& c : object._components) {
      if (c->_enableDelivered) targets.push_back(c.get());
    }
    for (auto it = t->_children.rbegin(); it != t->_children.rend(); ++it) stack.push_back(*it);
  }
  for (const Handle<Component>& h : targets) {
    // Tested again because an earlier notice may have destroyed or disabled this component.
    if (Component* c = h.Get(); c && c->_enableDelivered) visit(*c);
  }
}

void World::NotifyApplicationFocus(bool hasFocus) {
  VisitComponents([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::NotifyApplicationQuit() {
  VisitComponents([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
