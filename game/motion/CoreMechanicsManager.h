#pragma once
// The one registry of manager-managed mechanics, kept across scene loads. It drives nothing.
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TolvekCore::CoreMechanics {

class MechanicBase;

class CoreMechanicsManager final : public engine::Component {
 public:
  static CoreMechanicsManager* Instance() { return _instance.Get(); }
  // A scene object "CoreMechanicsManager" carrying the manager, which is the instance at once
  // (even while a template is being built and its Awake is still to come).
  static CoreMechanicsManager& Create();

  // Registers under the mechanic's scene object id, unless that id is already registered.
  void AddMechanic(MechanicBase& mechanic);
  void RemoveMechanic(MechanicBase& mechanic);
  bool Contains(const MechanicBase& mechanic) const;
  size_t MechanicCount() const { return _mechanicBaseDict.size(); }

  void Awake() override;

 private:
  void BecomeInstance();

  static engine::Handle<CoreMechanicsManager> _instance;
  std::unordered_map<int, engine::Handle<MechanicBase>> _mechanicBaseDict;
};

}  // namespace TolvekCore::CoreMechanics
