#pragma once
// The root of a level: it announces its life on the event bus, starts play on the first tap
// outside the UI, can guarantee a minimum of money at the end of the bonus run, and carries the
// development win key (N).
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/flow/LevelMono.h"

namespace TolvekGame::InGame {

class Level : public TolvekCore::LevelMono {
 public:
  struct LevelAwakeREvent final : ReactiveSystem::ReactiveGameEvent {};
  struct LevelPreStartedREvent final : ReactiveSystem::ReactiveGameEvent {};
  struct LevelStartedREvent final : ReactiveSystem::ReactiveGameEvent {};
  struct FirstTouchREvent final : ReactiveSystem::ReactiveGameEvent {};

  bool staticMoneyOption = false;
  float moneyValue = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("staticMoneyOption", staticMoneyOption);
    v("moneyValue", moneyValue);
  }

  bool IsFirstTouched = false;

  bool IsRaycastHittingUIObject(engine::Vector2 position) const;

  void Awake() override;
  void Start() override;

  // Runs at the start of every level, before its start messages: subsystems reset their
  // per-level statics here (the game's one registration connects them).
  static engine::Event<>& Starting();
  void Update() override;

 private:
  void ApplyStaticMoney();
};

}  // namespace TolvekGame::InGame
