#pragma once
// The in-level experience bar. Its total is the experience gained in this level plus the amount
// bought in the shop (the experience upgrade's total value); a step table turns the total into a
// level, the bar's fill and the next step's icon. Every change of the total is announced with
// TotalExpChangedREvent; the weapon reads the current step's level (`CurrentExpData`) on it.
//
// The displayed fill follows the total smoothly; a step counts as reached when the displayed fill
// is nearly full (`kSyncThreshold`), and from then on every frame in which it stays there
// re-synchronises the step and announces it again (UpgradeExpREvent and TotalExpChangedREvent).
// Shown when a level is about to start, hidden when the bonus starts. Collected pieces fly from
// the road into the bar in 0.5 s along an arc, shrinking, and add their experience on arrival.
//
// One bar per scene, created after the upgrade manager (it looks its upgrade up when created).
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/progression/ExpContainer.h"
#include "game/progression/UpgradeData.h"

namespace TolvekGame::InGame::ExperienceSystem {

class ExpBar : public engine::Component {
 public:
  static constexpr float kSyncThreshold = 0.98888f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightArcHeight = 2.0f;
  static constexpr float kFlightEndScale = 0.1f;
  static constexpr float kCollectDistance = 10.0f;

  engine::AssetRef<UpgradeSystem::UpgradeData> expUpgradeData;
  engine::AssetRef<ExpContainer> containerBp;
  engine::Handle<engine::GameObject> sliderRoot;
  float blendSpeed = 5.0f;
  engine::Handle<engine::ui::Slider> slider;
  engine::Handle<engine::ui::Text> topLevelText;
  engine::Handle<engine::ui::Text> bottomLevelText;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::RectTransform> collectRect;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("expUpgradeData", expUpgradeData);
    v("containerBp", containerBp);
    v("sliderRoot", sliderRoot);
    v("blendSpeed", blendSpeed);
    v("slider", slider);
    v("topLevelText", topLevelText);
    v("bottomLevelText", bottomLevelText);
    v("iconImage", iconImage);
    v("collectRect", collectRect);
  }

  // The last bar created, or null once it is gone.
  static ExpBar* Instance() { return _instance.Get(); }

  float InLevelExp() const { return _inLevelExp; }
  float PermanentExp() const { return _permanentExp; }
  float TotalExp() const { return _totalExp; }
  float BlendedExp() const { return _blendedExp; }
  int CurrentLevel() const { return _currentLevel; }
  std::pair<float, float> CurrentMinMax() const { return _currentMinMax; }
  const std::optional<ExpData>& CurrentExpData() const { return _currentExpData; }
  const std::optional<ExpData>& NextExpData() const { return _nextExpData; }
  // The weapon level of the current step (0 without one).
  int CurrentStepLevel() const { return _currentExpData ? _currentExpData->level : 0; }
  const ExpContainer* Container() const { return _container.Get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Initialize();
  // Publishes IncreaseExpREvent(target).
  void IncreaseExp(float target);
  void PermanentUpgrade(int level);
  void CalculatePermanent();

  void SyncTotalExp();
  void SyncExpData();
  void SyncLevel();
  void SyncMinMax();
  void SyncUI();
  void SyncSlider() { SyncSlider(_container->GetPercent(_totalExp)); }
  void SyncSlider(float target);
  void WriteLevelTexts();
  void SyncIconImage();

  // Flies a settled piece into the bar; on arrival its experience is added and the piece
  // destroyed. Without a camera the experience is added at once. The burst pieces live above this
  // folder, so they (or their wiring) call this when their wait is over.
  void CollectPiece(engine::Handle<engine::GameObject> piece, float experienceValue);
  // Where collected pieces fly to: a point 10 units along the camera's ray through the collect
  // rectangle, in the camera transform's local space, with that transform.
  std::optional<std::pair<engine::Vector3, engine::Handle<engine::GameObject>>>
  GetCollectBrickPos();

 private:
  void OnIncreaseExp(float exp);
  void OnDecreaseExp(float exp);
  void OnResetInGameExp();
  void Show(bool shown);
  engine::Routine GoToUI(engine::Handle<engine::GameObject> piece,
                         std::function<void()> onFinishedAction);

  static inline engine::Handle<ExpBar> _instance;

  engine::AssetRef<ExpContainer> _container;
  engine::AssetRef<UpgradeSystem::UpgradeData> _cachedExpUpgradeData;
  engine::ListenerId _upgradeListener;
  engine::Handle<engine::Camera> _camera;
  std::vector<ReactiveSystem::Subscription> _subscriptions;

  float _inLevelExp = 0.0f;
  float _permanentExp = 0.0f;
  float _totalExp = 0.0f;
  float _blendedExp = 0.0f;
  int _currentLevel = 0;
  std::pair<float, float> _currentMinMax{0.0f, 0.0f};
  std::optional<ExpData> _currentExpData;
  std::optional<ExpData> _nextExpData;
};

}  // namespace TolvekGame::InGame::ExperienceSystem
