/*
 * Ties one upgrade to a button, its texts and the player's money. Awake binds the upgrade and
 * subscribes to clicks and money changes; both lead to CheckHaveMoneySetButtonStatus, which picks
 * the button's state by comparing the money with the upgrade's cached cost. A click goes to
 * Upgrade or UpgradePartial, which check CanBuy, change the upgrade, take the money and refresh
 * the texts. Partial progress lives in the preference store under keys built from the upgrade's
 * name, and a partial upgrade's price is computed from the toggle total kept there.
 */
#include "game/progression/UpgradeButton.h"

#include <algorithm>

#include "engine/storage/PreferenceStore.h"
#include "game/core/Singleton.h"
#include "game/core/messages/UpgradeMessages.h"
#include "game/flow/ScoreManager.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/NumberText.h"
#include "game/progression/UpgradeManager.h"
#include "game/progression/UpgradeStatic.h"

namespace TolvekGame::InGame::UpgradeSystem {

using ReactiveSystem::ReactiveMessageHelper;
using TolvekCore::Helpers::Singleton;
using TolvekCore::Managers::ScoreManager;

void UpgradeButton::Awake() {
  if (SetUpgrade()) return;
  if (upgradeButton)
    _clickListener = upgradeButton->OnClick.Add([this] { OnUpgradeButtonClicked(); });
  if (auto* score = Singleton::Get<ScoreManager>(); score && score->GameScore()) {
    // Kept so that OnDestroy removes the listener from this same variable without asking the
    // singleton again.
    _money = score->GameScore();
    _moneyListener = _money->OnValueChanged.Add([this] { CheckHaveMoneySetButtonStatus(); });
  }
  _listening = true;
  CheckHaveMoneySetButtonStatus();
}

void UpgradeButton::Start() {
  // Paints the stored progress before the first press; with no callback, nothing here raises the
  // upgrade's level.
  CheckPartialToggles(nullptr);
}

void UpgradeButton::OnEnable() {
  if (_upgradeData) CheckHaveMoneySetButtonStatus();
}

void UpgradeButton::OnDestroy() {
  // Awake sets the flag after subscribing, so a button it could not bind has no listeners to
  // remove. Otherwise the removal matters, since both callbacks capture this.
  if (!_listening) return;
  if (upgradeButton) upgradeButton->OnClick.Remove(_clickListener);
  if (_money) _money->OnValueChanged.Remove(_moneyListener);
}

bool UpgradeButton::SetUpgrade() {
  if (_upgradeData) return false;
  auto* manager = Singleton::Get<UpgradeManager>();
  if (!manager || !defaultUpgradeData) return true;
  // The authored asset supplies only the name; the level and price come from the manager's
  // run-time copy.
  _upgradeData = manager->GetUpgradeData(defaultUpgradeData->upgradeName);
  if (!_upgradeData) return true;
  if (titleText) titleText->text = _upgradeData->Title();
  if (descriptionText) descriptionText->text = _upgradeData->Description();
  if (iconImage && _upgradeData->Icon()) iconImage->sprite = _upgradeData->Icon();
  WriteUpgradeLevel();
  WriteUpgradeCost();
  return false;
}

engine::PreferenceStore& UpgradeButton::Preferences() const {
  // Needs a bound upgrade, so the partial counters can be used only after SetUpgrade has
  // succeeded.
  return _upgradeData->Preferences();
}

bool UpgradeButton::CanBuy() const {
  auto* score = Singleton::Get<ScoreManager>();
  return _upgradeData && score && score->GameScore() && !_upgradeData->IsMaxed() &&
         score->GameScore()->Value() >= _upgradeData->Cost();
}

void UpgradeButton::SetInteractable(bool interactable) {
  if (!upgradeButton) return;
  if (interactable) upgradeButton->SetEnabled(true);
  upgradeButton->SetInteractable(interactable);
}

void UpgradeButton::CheckHaveMoneySetButtonStatus() {
  auto* score = Singleton::Get<ScoreManager>();
  if (!score || !score->GameScore()) return;
  if (!_upgradeData && SetUpgrade()) return;
  const bool maxed = _upgradeData->IsMaxed();
  if (!maxed && score->GameScore()->Value() >= _upgradeData->Cost()) {
    rewardedDisabledEvent.Invoke();
    IsRewardedButton = false;
    SetInteractable(true);
    EnableButton();
  } else if (maxed) {
    if (IsRewardedButton) rewardedDisabledEvent.Invoke();
    IsRewardedButton = false;
    SetInteractable(false);
    DisableButton();
  } else if (enableRewarded) {
    // Neither the interactable state nor IsRewardedButton is set here; both are left to the
    // event's listeners.
    rewardedEnabledEvent.Invoke();
  } else {
    SetInteractable(false);
    DisableButton();
  }
}

void UpgradeButton::OnUpgradeButtonClicked() {
  if (IsRewardedButton) return;
  if (isPartial) {
    UpgradePartial();
  } else {
    Upgrade();
  }
}

void UpgradeButton::RefreshTexts() {
  WriteUpgradeCost();
  WriteUpgradeLevel();
  if (descriptionText && _upgradeData) descriptionText->text = _upgradeData->Description();
  CheckHaveMoneySetButtonStatus();
}

void UpgradeButton::Upgrade() {
  if (!CanBuy()) {
    CheckHaveMoneySetButtonStatus();
    return;
  }
  // Read first, because Upgrade recomputes the cached cost. With a begin cost of 10, a first
  // increment of 5 and a higher ceiling, the first level is charged at 10 although Cost() then
  // returns 15.
  const float price = _upgradeData->Cost();
  _upgradeData->Upgrade(false);
  Singleton::Get<ScoreManager>()->DecreaseScore(price);
  RefreshTexts();
}

void UpgradeButton::UpgradeWithRewarded() {
  if (!_upgradeData) return;
  _upgradeData->Upgrade(true);
  RefreshTexts();
}

void UpgradeButton::UpgradePartial() {
  if (!CanBuy()) {
    CheckHaveMoneySetButtonStatus();
    return;
  }
  const float price = _upgradeData->Cost();
  IncreasePartialToggleCount(1);
  // Raised before CheckPartialToggles, so that a press completing a level already has the new
  // total when Upgrade recomputes the price.
  IncreasePartialToggleCountTotal(1);
  if (partialPurchaseSfx) partialPurchaseSfx->PlaySfx();
  CheckPartialToggles([this] {
    if (auto* audio = Singleton::Get<TolvekCore::Managers::AudioManager>()) audio->ResetPitch();
    _upgradeData->Upgrade(false);
  });
  Preferences().Save();
  Singleton::Get<ScoreManager>()->DecreaseScore(price);
  // The toggle total raises the price.
  _upgradeData->SyncCurrentCost();
  RefreshTexts();
}

int UpgradeButton::CheckActiveToggleCount() const {
  // With {2, 3}, partial level 0 needs 2 toggles, level 1 needs 3, and so does level 5; an empty
  // list lets each press complete a level.
  if (requiredToggleCountToUnlockList.empty()) return 1;
  const auto last = static_cast<int>(requiredToggleCountToUnlockList.size()) - 1;
  // A count of 0 or less would complete partial levels without end.
  return std::max(requiredToggleCountToUnlockList[std::min(GetPartialLevel(), last)], 1);
}

void UpgradeButton::CheckPartialToggles(const std::function<void()>& onLevelUpEvent) {
  if (!isPartial || !_upgradeData) return;
  const int required = CheckActiveToggleCount();
  // A stored count above the requirement completes one partial level, not many.
  const int have = std::min(GetPartialToggleCount(), required);
  if (have < required) {
    const float ratio =
        std::clamp(static_cast<float>(have) / static_cast<float>(required), 0.0f, 1.0f);
    if (partialFillImage) partialFillImage->SetFillAmount(ratio);
    ReactiveMessageHelper::Publish(PartialButtonUpgradedREvent(ratio));
    return;
  }
  IncreasePartialLevel(1);
  // The count was capped at the requirement, so this stores 0 and drops any surplus. With {3, 5},
  // the third press finds 3 of 3, moves to partial level 1 and starts again at 0 of 5.
  SetPartialToggleCount(have - required);
  // Must follow both writes: it reads the new level's requirement, finds 0 toggles, empties the
  // fill and goes no deeper. The callback then runs with the counters already moved on.
  CheckPartialToggles(nullptr);
  if (onLevelUpEvent) onLevelUpEvent();
}

void UpgradeButton::WriteUpgradeLevel() {
  if (!upgradeLevelText || !_upgradeData) return;
  const bool maxed = _upgradeData->IsMaxed();
  if (isPartial) {
    // At level 0 this shows 2 on the line below the prefix, where an ordinary button shows 1
    // beside it.
    upgradeLevelText->text =
        upgradeLevelPrefix + "\n" +
        (maxed ? std::string("MAX") : std::to_string(_upgradeData->UpgradeLevel() + 2)) +
        upgradeLevelSuffix;
  } else {
    upgradeLevelText->text =
        upgradeLevelPrefix +
        (maxed ? std::string("MAX") : std::to_string(_upgradeData->UpgradeLevel() + 1)) +
        upgradeLevelSuffix;
  }
}

void UpgradeButton::WriteUpgradeCost() {
  if (!upgradeCostText || !_upgradeData) return;
  const float price = _upgradeData->Cost();
  if (price == 0.0f) {
    upgradeCostText->text = "FREE";
  } else if (_upgradeData->IsMaxed()) {
    upgradeCostText->text = "MAX";
  } else {
    upgradeCostText->text = upgradeCostPrefix + NumberText(price) + upgradeCostSuffix;
  }
}

void UpgradeButton::EnableButton() {
  for (auto& object : disableObjectList) {
    if (object) object->SetActive(false);
  }
}

void UpgradeButton::DisableButton() {
  for (auto& object : disableObjectList) {
    if (object) object->SetActive(true);
  }
}

std::string UpgradeButton::PartialLevelKey() const {
  return "Partial_Level_" + (_upgradeData ? _upgradeData->upgradeName : std::string());
}

std::string UpgradeButton::PartialToggleKey() const {
  // Must match UpgradeData::PartialToggleKey, which reads this key plus "Total" for the price.
  return "Partial_Toggle_" + (_upgradeData ? _upgradeData->upgradeName : std::string());
}

int UpgradeButton::GetPartialLevel() const {
  return UpgradeData::StoredCount(Preferences(), PartialLevelKey());
}

void UpgradeButton::IncreasePartialLevel(int amount) {
  Preferences().SetInt(PartialLevelKey(), GetPartialLevel() + amount);
}

int UpgradeButton::GetPartialToggleCount() const {
  return UpgradeData::StoredCount(Preferences(), PartialToggleKey());
}

void UpgradeButton::IncreasePartialToggleCount(int amount) {
  SetPartialToggleCount(GetPartialToggleCount() + amount);
}

void UpgradeButton::IncreasePartialToggleCountTotal(int amount) {
  // Unlike the toggle count, this total is not reset when a partial level completes: after levels
  // of 3 and 5 toggles it holds 8.
  const std::string key = PartialToggleKey() + "Total";
  Preferences().SetInt(key, UpgradeData::StoredCount(Preferences(), key) + amount);
}

void UpgradeButton::SetPartialToggleCount(int count) {
  Preferences().SetInt(PartialToggleKey(), count);
}

}  // namespace TolvekGame::InGame::UpgradeSystem
