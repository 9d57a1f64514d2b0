#pragma once
// The base of the motion mechanics: when a mechanic initialises itself, which tick drives it, and
// its one-way life of initialised and begun, paused and continued, then stopped for good.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/motion/MechanicTypes.h"

namespace TolvekCore::CoreMechanics {

class MechanicUpdaterBase;

class MechanicBase : public engine::Component {
 public:
  // Authored.
  CoreMechanics::UpdateType updateType = CoreMechanics::UpdateType::Normal;
  CoreMechanics::InitType initType = CoreMechanics::InitType::Awake;
  CoreMechanics::ManageType manageType = CoreMechanics::ManageType::Self;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("updateType", updateType);
    v("initType", initType);
    v("manageType", manageType);
  }

  bool HasInitialized() const { return _hasInitialized; }
  bool HasStopped() const { return _hasStopped; }
  bool HasPaused() const { return _hasPaused; }
  bool HasBegan() const { return _hasBegan; }
  CoreMechanics::UpdateType UpdateType() const { return updateType; }
  CoreMechanics::InitType InitType() const { return initType; }
  CoreMechanics::ManageType ManageType() const { return manageType; }

  // Starts the mechanic whatever its init type: initialises it once, then begins it.
  void Init();
  // Init() for a self-managed mechanic with an updater whose init type is Manually.
  void InitManuel();
  void Begin();
  void Stop();
  void Pause();
  void Continue();
  void Tick(float timeDelta);

  static void CreateManager();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 protected:
  virtual void MInit() = 0;
  virtual void MBegin() = 0;
  virtual void MStop() = 0;
  virtual void MPause() = 0;
  virtual void MContinue() = 0;
  virtual void MTick(float timeDelta) = 0;

  // Ticks run only in this state.
  bool IsRunning() const { return _hasInitialized && _hasBegan && !_hasPaused && !_hasStopped; }

 private:
  bool InitsItselfOn(CoreMechanics::InitType moment) const;

  bool _hasInitialized = false;
  bool _hasStopped = false;
  bool _hasPaused = false;
  bool _hasBegan = false;
  engine::Handle<MechanicUpdaterBase> mechanicUpdaterBase;
};

}  // namespace TolvekCore::CoreMechanics
