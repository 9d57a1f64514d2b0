#pragma once
// A shop button: shows an upgrade's title, description, level and price, is interactable while the
// money covers the price and the upgrade is below its maximum, and charges the price for a level.
// A partial button needs several paid presses (toggles) per level, counted in the preference
// store, and shows the progress towards the next level in a fill image; its price rises with every
// press. Levels granted by a rewarded advertisement come through `UpgradeWithRewarded`.
//
// The button binds to the upgrade manager's upgrade when it is created; one created before the
// upgrade manager (or naming an unknown upgrade) stays unbound and inert.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FloatVariable.h"
#include "game/presentation/SfxData.h"
#include "game/progression/UpgradeData.h"

namespace TolvekGame::InGame::UpgradeSystem {

class UpgradeButton : public engine::Component {
 public:
  engine::AssetRef<UpgradeData> defaultUpgradeData;
  std::string upgradeLevelPrefix;
  std::string upgradeLevelSuffix;
  std::string upgradeCostPrefix;
  std::string upgradeCostSuffix;
  std::string offerName;
  engine::Handle<engine::ui::Text> upgradeLevelText;
  engine::Handle<engine::ui::Text> upgradeCostText;
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Text> descriptionText;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Button> upgradeButton;
  // Shown while the button is disabled (a dimming cover, a lock).
  std::vector<engine::Handle<engine::GameObject>> disableObjectList;
  // Offers a rewarded advertisement when the money does not cover the price. Off without an
  // advertisement platform.
  bool enableRewarded = false;
  bool isPartial = false;
  // Toggles needed per partial level; the last entry serves every later level.
  std::vector<int> requiredToggleCountToUnlockList;
  engine::Handle<engine::ui::Image> partialFillImage;
  engine::AssetRef<TolvekCore::Audio::SfxData> partialPurchaseSfx;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("defaultUpgradeData", defaultUpgradeData);
    v("upgradeLevelPrefix", upgradeLevelPrefix);
    v("upgradeLevelSuffix", upgradeLevelSuffix);
    v("upgradeCostPrefix", upgradeCostPrefix);
    v("upgradeCostSuffix", upgradeCostSuffix);
    v("offerName", offerName);
    v("upgradeLevelText", upgradeLevelText);
    v("upgradeCostText", upgradeCostText);
    v("titleText", titleText);
    v("descriptionText", descriptionText);
    v("iconImage", iconImage);
    v("upgradeButton", upgradeButton);
    v("disableObjectList", disableObjectList);
    v("enableRewarded", enableRewarded);
    v("isPartial", isPartial);
    v("requiredToggleCountToUnlockList", requiredToggleCountToUnlockList);
    v("partialFillImage", partialFillImage);
    v("partialPurchaseSfx", partialPurchaseSfx);
  }

  // The rewarded flow's two event lists (wired in code by the advertising platform).
  engine::Event<> rewardedEnabledEvent;
  engine::Event<> rewardedDisabledEvent;

  const std::string& OfferName() const { return offerName; }
  // While true, presses are ignored (the press belongs to the rewarded flow).
  bool IsRewardedButton = false;
  const engine::AssetRef<UpgradeData>& BoundUpgrade() const { return _upgradeData; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnUpgradeButtonClicked();
  // One level for the price; nothing when the money does not cover it or at the maximum.
  void Upgrade();
  void UpgradeWithRewarded();
  // One toggle for the price; the toggles of a partial level complete a level of the upgrade.
  void UpgradePartial();
  // True when the button could not be bound.
  bool SetUpgrade();
  void CheckHaveMoneySetButtonStatus();
  void WriteUpgradeLevel();
  void WriteUpgradeCost();
  void EnableButton();
  void DisableButton();
  void CheckPartialToggles(const std::function<void()>& onLevelUpEvent);
  // Toggles needed for the current partial level (at least 1).
  int CheckActiveToggleCount() const;

  std::string PartialLevelKey() const;
  std::string PartialToggleKey() const;
  // The stored counters are outside input: they read as 0 or more.
  int GetPartialLevel() const;
  void IncreasePartialLevel(int amount);
  int GetPartialToggleCount() const;
  void IncreasePartialToggleCount(int amount);
  void IncreasePartialToggleCountTotal(int amount);
  void SetPartialToggleCount(int count);

 private:
  // The money covers the price and the upgrade is below its maximum.
  bool CanBuy() const;
  void RefreshTexts();
  engine::PreferenceStore& Preferences() const;
  void SetInteractable(bool interactable);

  engine::AssetRef<UpgradeData> _upgradeData;
  engine::AssetRef<TolvekCore::EventSystemHandler::FloatVariable> _money;
  engine::ListenerId _moneyListener;
  engine::ListenerId _clickListener;
  bool _listening = false;
};

}  // namespace TolvekGame::InGame::UpgradeSystem
