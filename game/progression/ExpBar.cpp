/*
 * Turns experience messages into a total, and the total into a smoothed fill, level texts and an
 * icon. Gains, losses and resets change _inLevelExp, and SyncTotalExp adds _permanentExp to it;
 * the other Sync methods read that sum, so they have to run after it. Update moves _blendedExp
 * toward the total and re-synchronises the step once the bar is nearly full. Collected pieces join
 * the same path, as their flight ends by publishing a gain.
 */
#include "game/progression/ExpBar.h"

#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Singleton.h"
#include "game/core/messages/BonusMessages.h"
#include "game/core/messages/ExperienceMessages.h"
#include "game/flow/Level.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/Mathc.h"
#include "game/progression/UpgradeManager.h"

namespace TolvekGame::InGame::ExperienceSystem {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::CoreMechanics::EaseHelper;
using TolvekCore::Helpers::Mathc;
using TolvekCore::Helpers::Singleton;
using UpgradeSystem::UpgradeManager;

namespace {
// Below this squared distance a flying piece has arrived.
constexpr float kArrivedSqrDistance = 9.9999994e-11f;
}  // namespace

void ExpBar::Awake() {
  _instance = this;
  Initialize();
}

void ExpBar::Initialize() {
  // Without a table (or with its type unregistered) the bar has no steps.
  _container = containerBp.Copy();
  // An empty container stands in so that the Sync methods can use _container without a null check.
  if (!_container) _container = engine::AssetRef<ExpContainer>(std::make_shared<ExpContainer>());
  if (expUpgradeData) {
    if (auto* manager = Singleton::Get<UpgradeManager>()) {
      // The asset field supplies only the name; the value and the upgrade event come from the
      // manager's own entry. Without a manager or an entry, the permanent part stays 0.
      _cachedExpUpgradeData = manager->GetUpgradeData(expUpgradeData->upgradeName);
    }
    if (_cachedExpUpgradeData) {
      CalculatePermanent();
      _upgradeListener = _cachedExpUpgradeData->OnUpgrade.Add(this, &ExpBar::PermanentUpgrade);
    }
  }
  _container->Initialize();
  // Needed even after CalculatePermanent, whose update of the list ran before the container was
  // initialised, or did not run at all without upgrade data.
  _container->CheckAndUpdateList(_totalExp);
  SyncExpData();
  SyncLevel();
  SyncMinMax();
  SyncUI();

  using namespace ReactiveSystem;
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<Level::LevelPreStartedREvent>().Subscribe(
      [this](const Level::LevelPreStartedREvent&) {
        Show(true);
        // The reset goes out as a message and comes back through the ResetInGameExpREvent
        // subscription below, so other subscribers hear it too.
        ReactiveMessageHelper::Publish(ResetInGameExpREvent{});
      }));
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<BonusStartedREvent>().Subscribe(
      [this](const BonusStartedREvent&) { Show(false); }));
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<IncreaseExpREvent>().Subscribe(
      [this](const IncreaseExpREvent& e) { OnIncreaseExp(e.Exp); }));
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<DecreaseExpREvent>().Subscribe(
      [this](const DecreaseExpREvent& e) { OnDecreaseExp(e.Exp); }));
  _subscriptions.push_back(ReactiveMessageHelper::OnEvent<ResetInGameExpREvent>().Subscribe(
      [this](const ResetInGameExpREvent&) { OnResetInGameExp(); }));
}

void ExpBar::Start() {
  // The flag is true here and on a reset, and false for gains, losses and reached steps.
  ReactiveMessageHelper::Publish(TotalExpChangedREvent(_totalExp, true));
}

void ExpBar::OnDestroy() {
  // The handlers capture this, so they must be gone before the bar is.
  for (ReactiveSystem::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_cachedExpUpgradeData) _cachedExpUpgradeData->OnUpgrade.Remove(_upgradeListener);
}

void ExpBar::IncreaseExp(float target) {
  // Adds nothing itself: the bar's own subscription receives the message and OnIncreaseExp does
  // the sum.
  ReactiveMessageHelper::Publish(IncreaseExpREvent(target));
}

void ExpBar::PermanentUpgrade(int /*level*/) {
  CalculatePermanent();
}

void ExpBar::CalculatePermanent() {
  if (!_cachedExpUpgradeData) return;
  // Assigned rather than added, so calling this repeatedly does not count the upgrade twice.
  _permanentExp = _cachedExpUpgradeData->GetTotalRealValue();
  SyncTotalExp();
}

void ExpBar::OnIncreaseExp(float exp) {
  _inLevelExp += exp;
  SyncTotalExp();
  ReactiveMessageHelper::Publish(TotalExpChangedREvent(_totalExp, false));
}

void ExpBar::OnDecreaseExp(float exp) {
  _inLevelExp -= exp;
  SyncTotalExp();
  ReactiveMessageHelper::Publish(TotalExpChangedREvent(_totalExp, false));
}

void ExpBar::OnResetInGameExp() {
  _inLevelExp = 0.0f;
  SyncTotalExp();
  SyncExpData();
  SyncLevel();
  SyncMinMax();
  SyncUI();
  SyncTotalExp();
  ReactiveMessageHelper::Publish(TotalExpChangedREvent(_totalExp, true));
}

void ExpBar::SyncTotalExp() {
  _totalExp = _permanentExp + _inLevelExp;
  if (_container) _container->CheckAndUpdateList(_totalExp);
}

void ExpBar::SyncExpData() {
  _currentExpData = _container->GetCurrentExpData(_totalExp);
  _nextExpData = _container->GetNextExpData(_totalExp);
}

void ExpBar::SyncLevel() {
  _currentLevel = _container->GetCurrentLevel(_totalExp);
}

void ExpBar::SyncMinMax() {
  _currentMinMax = _container->GetMinMax(_totalExp);
}

// The slider position set here, taken from the container's percentage, lasts until the next Update
// writes the blended fill over it.
void ExpBar::SyncUI() {
  SyncSlider();
  WriteLevelTexts();
  SyncIconImage();
}

void ExpBar::SyncSlider(float target) {
  if (slider) slider->SetValue(target);
}

void ExpBar::WriteLevelTexts() {
  // At level 3 the bottom text reads 3 and the top text 4.
  const int level = _container->GetCurrentLevel(_totalExp);
  if (topLevelText) topLevelText->text = std::to_string(level + 1);
  if (bottomLevelText) bottomLevelText->text = std::to_string(level);
}

void ExpBar::SyncIconImage() {
  if (!iconImage) return;
  // No next step, no icon to show.
  iconImage->GetGameObject().SetActive(_nextExpData.has_value());
  // A next step without an icon leaves the previous sprite showing.
  if (_nextExpData && _nextExpData->icon) iconImage->sprite = _nextExpData->icon;
}

void ExpBar::Show(bool shown) {
  if (sliderRoot) sliderRoot->SetActive(shown);
}

void ExpBar::Update() {
  // Covers a share of the remaining gap each frame. At blendSpeed 5 and a frame of 0.02 s the
  // share is 0.1, so a blended 60 heading for 100 becomes 64. The clamp keeps a frame longer than
  // 0.2 s from overshooting the total.
  _blendedExp +=
      (_totalExp - _blendedExp) * engine::Mathf::Clamp01(engine::Time::DeltaTime() * blendSpeed);
  const auto fill = static_cast<float>(
      Mathc::Map(_blendedExp, _currentMinMax.first, _currentMinMax.second, 0, 1));
  SyncSlider(fill);
  // The blend closes in on the total ever more slowly, so a total exactly at the step's end would
  // take long to fill the bar completely; for a step from 100 to 200 about 198.9 is enough.
  if (fill >= kSyncThreshold) {
    // These look up the step of _totalExp, not of _blendedExp, so a gain worth several steps moves
    // to the final one at once. The data comes before SyncUI because the icon depends on
    // _nextExpData.
    SyncExpData();
    SyncLevel();
    SyncMinMax();
    SyncUI();
    ReactiveMessageHelper::Publish(UpgradeExpREvent{});
    ReactiveMessageHelper::Publish(TotalExpChangedREvent(_totalExp, false));
  }
}

std::optional<std::pair<engine::Vector3, engine::Handle<engine::GameObject>>>
ExpBar::GetCollectBrickPos() {
  if (!_camera) _camera = engine::Camera::Main();
  if (!_camera || !collectRect) return std::nullopt;
  const engine::ui::Rect rect = collectRect->ScreenRect();
  const engine::Ray ray = _camera->ScreenPointToRay(rect.Center());
  engine::Transform& cameraTransform = _camera->GetGameObject().GetTransform();
  // Local to the camera because GoToUI makes the piece its child; the end point then stays under
  // the bar while the camera moves.
  return std::make_pair(cameraTransform.InverseTransformPoint(ray.GetPoint(kCollectDistance)),
                        engine::Handle<engine::GameObject>(&_camera->GetGameObject()));
}

void ExpBar::CollectPiece(engine::Handle<engine::GameObject> piece, float experienceValue) {
  auto finish = [experienceValue] {
    ReactiveMessageHelper::Publish(IncreaseExpREvent(experienceValue));
  };
  // Only tests that there is a target; GoToUI works out the position again. The piece has to exist
  // when the flight starts for its experience to count.
  if (!GetCollectBrickPos()) {
    finish();
    if (piece) GetWorld().Destroy(piece.Get());
    return;
  }
  StartRoutine(GoToUI(piece, finish));
}

engine::Routine ExpBar::GoToUI(engine::Handle<engine::GameObject> piece,
                               std::function<void()> onFinishedAction) {
  auto target = GetCollectBrickPos();
  if (!piece || !target || !target->second) co_return;
  engine::Transform& transform = piece->GetTransform();
  // Parented before the start values are read, so that start and target are both in the camera's
  // space.
  transform.SetParent(&target->second->GetTransform());
  const engine::Vector3 start = transform.LocalPosition();
  const engine::Vector3 startScale = transform.LocalScale();
  const engine::Vector3 endScale = engine::Vector3::One() * kFlightEndScale;
  float timer = 0.0f;
  // The piece may be destroyed elsewhere between frames, so the handle is tested and its transform
  // fetched again on each pass. A piece lost on the way adds no experience.
  while (piece) {
    engine::Transform& moving = piece->GetTransform();
    // The limit is a distance of about 0.00001 units. The test precedes the move, so arrival is
    // noticed one frame after the piece is put on the target.
    if ((moving.LocalPosition() - target->first).SqrMagnitude() < kArrivedSqrDistance) {
      onFinishedAction();
      GetWorld().Destroy(piece.Get());
      co_return;
    }
    // The cap makes the last step use exactly the full flight time. With frames of 0.2 s the timer
    // runs 0.2, 0.4, 0.5, where an uncapped 0.6 would lie past the end of the ease.
    timer = std::min(timer + engine::Time::DeltaTime(), kFlightSeconds);
    moving.SetLocalPosition(Mathc::SmoothCurveY(start, target->first, kFlightArcHeight,
                                                EaseHelper::EaseInSine(timer, kFlightSeconds)));
    // From a start scale of 1, half the flight time gives 0.55 and the end gives 0.1.
    moving.SetLocalScale(startScale +
                         (endScale - startScale) * engine::Mathf::Clamp01(timer / kFlightSeconds));
    co_await engine::NextFrame{};
  }
}

}  // namespace TolvekGame::InGame::ExperienceSystem
