/*
 * Drives one level from waking to its win. Awake subscribes to the end of the bonus run and
 * announces the level, Start runs the shared hook and then the start messages, and Update watches
 * for the first tap and the win key. The win goes through the base class, which ends by saving.
 */
#include "game/flow/Level.h"

#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/PublisherEventManager.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BonusMessages.h"
#include "game/flow/ScoreManager.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Helpers::Singleton;
using TolvekCore::Utility::GameState;
using TolvekCore::Utility::GameStateHandler;

void Level::Awake() {
  ReactiveMessageHelper::ClearOnLevelChanged(
      ReactiveMessageHelper::OnEvent<BonusEndREvent>().Subscribe(
          [this](const BonusEndREvent&) { ApplyStaticMoney(); }));
  // The start is reported before anything hears of the level (one report per level).
  if (auto* publisher = Singleton::Get<TolvekCore::Managers::PublisherEventManager>()) {
    publisher->LevelStarted();
  }
  ReactiveMessageHelper::Publish(LevelAwakeREvent{});
}

void Level::Start() {
  Starting().Invoke();
  ReactiveMessageHelper::Publish(LevelPreStartedREvent{});
  ReactiveMessageHelper::Publish(LevelStartedREvent{});
}

engine::Event<>& Level::Starting() {
  // Function-local static: every Level shares it, so listeners stay connected when one level
  // object is destroyed.
  static engine::Event<> hook;
  return hook;
}

void Level::Update() {
  const engine::Input& input = GetWorld().GetInput();
  GameStateHandler* state = GameStateHandler::Instance();
  // Only the Init state accepts the tap, so later taps cannot start play again.
  if (input.PointerPressedThisFrame() && !IsRaycastHittingUIObject(input.PointerPosition()) &&
      state && state->CurrentState() == GameState::Init) {
    state->ChangeGameState(GameState::InGame);
    ReactiveMessageHelper::Publish(FirstTouchREvent{});
    IsFirstTouched = true;
  }
  if (input.KeyPressedThisFrame(engine::Key::N)) {
    // Published ahead of the win chain, because that chain calculates the score and saves it.
    ReactiveMessageHelper::Publish(BonusEndREvent{});
    FireLevelWinStartedCase();
  }
}

bool Level::IsRaycastHittingUIObject(engine::Vector2 position) const {
  auto* ui = GetWorld().GetSystem<engine::ui::UISystem>();
  return ui && ui->IsPointOverUI(position);
}

void Level::ApplyStaticMoney() {
  if (!staticMoneyOption) return;
  auto* scoreManager = Singleton::Get<TolvekCore::Managers::ScoreManager>();
  // With moneyValue 500, a score of 300 is raised to 500, while 800 is left alone.
  if (scoreManager->GameScore()->Value() > moneyValue) return;
  scoreManager->SetScore(moneyValue);
  scoreManager->SetLevelScore(moneyValue);
}

}  // namespace TolvekGame::InGame
