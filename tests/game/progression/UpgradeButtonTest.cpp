/*
 * Drives an upgrade button through a booted shop and compares money, labels, cover and saved
 * levels after each press. ButtonShop builds the widgets by hand and wires them to one upgrade,
 * while the money and the saved record are reached through the scene's managers. Because the data
 * folder is separate from the scene, a test can boot a second shop on it to check what survives a
 * restart. Partial upgrades also keep counters in the folder's preference store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/messages/UpgradeMessages.h"
#include "game/progression/UpgradeButton.h"
#include "tests/game/progression/ShopScene.h"

namespace {

using game_testing::MakeUpgrade;
using game_testing::ShopFolder;
using game_testing::ShopScene;
using game_testing::UpgradeData;
using TolvekGame::InGame::UpgradeSystem::UpgradeButton;

// A shop with one upgrade and its button: level and cost labels, a cover shown while disabled.
class ButtonShop {
 public:
  // The scene boots and gets its money before the button is created, so the button's first state
  // already reflects whether the price can be paid. All references are assigned within the
  // construction scope.
  ButtonShop(ShopFolder& folder, engine::AssetRef<UpgradeData> upgrade, float money,
             std::vector<int> toggles = {})
      : scene(folder, {upgrade}) {
    scene.Boot();
    ShopScene::Score().SetScore(money);
    engine::World::ConstructionScope construction(scene.world);
    engine::GameObject* root = scene.world.CreateObject("UpgradeButton");
    button = root->AddComponent<engine::ui::Button>();
    levelText = Child(*root, "Level")->AddComponent<engine::ui::Text>();
    costText = Child(*root, "Cost")->AddComponent<engine::ui::Text>();
    cover = Child(*root, "Cover");
    fill = Child(*root, "Fill")->AddComponent<engine::ui::Image>();
    shop = root->AddComponent<UpgradeButton>();
    shop->defaultUpgradeData = upgrade;
    shop->upgradeButton = button;
    shop->upgradeLevelText = levelText;
    shop->upgradeCostText = costText;
    shop->upgradeLevelPrefix = "LV ";
    shop->upgradeCostPrefix = "$";
    shop->disableObjectList = {cover};
    shop->isPartial = upgrade->isPartial;
    // One entry for each partial level, giving the presses it takes to complete it: {3, 5} means
    // three for the first and five more for the second.
    shop->requiredToggleCountToUnlockList = std::move(toggles);
    shop->partialFillImage = fill;
  }

  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return parent.GetWorld().CreateObject(name, &parent.GetTransform());
  }
  float Money() const { return ShopScene::Score().GameScore()->Value(); }
  UpgradeData& Data() const { return *shop->BoundUpgrade(); }
  void Press() { button->OnClick.Invoke(); }

  // The scene's world owns the objects behind the pointers below, so they are valid only as long
  // as this member.
  ShopScene scene;
  engine::ui::Button* button = nullptr;
  engine::ui::Text* levelText = nullptr;
  engine::ui::Text* costText = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::GameObject* cover = nullptr;
  UpgradeButton* shop = nullptr;
};

// Reads the file afresh on each call. -1 means that no record exists, which a saved level of 0
// could not tell apart.
int SavedLevel(const ShopFolder& folder, const std::string& name) {
  for (const auto& save : ShopScene::SavedUpgrades(folder).UpgradeList) {
    if (save.UpgradeKey == name) return save.UpgradeLevel;
  }
  return -1;
}

TEST(UpgradeButton, PressesChargeTheRisingPriceUpToTheMaximumAndSurviveARestart) {
  ShopFolder folder;
  {
    ButtonShop shop(folder, MakeUpgrade("Range", 3), 1000);
    EXPECT_EQ(shop.levelText->text, "LV 1");
    EXPECT_EQ(shop.costText->text, "$100");
    EXPECT_TRUE(shop.button->Interactable());
    std::vector<float> charged;
    std::vector<std::string> labels;
    for (int press = 1; press <= 3; ++press) {
      const float before = shop.Money();
      shop.Press();
      charged.push_back(before - shop.Money());
      labels.push_back(shop.levelText->text);
      // The level must be on disk right after its press, not only when the shop closes.
      EXPECT_EQ(SavedLevel(folder, "Range"), press);
    }
    // Each owned level adds 50 to the beginning cost of 100, so three presses take 450 of the 1000
    // and leave 550.
    EXPECT_EQ(charged, (std::vector<float>{100, 150, 200}));
    EXPECT_EQ(labels, (std::vector<std::string>{"LV 2", "LV 3", "LV MAX"}));
    EXPECT_EQ(shop.Money(), 550.0f);
    EXPECT_EQ(shop.costText->text, "MAX");
    EXPECT_FALSE(shop.button->Interactable());
    EXPECT_TRUE(shop.cover->ActiveSelf());

    // Called directly because the button is no longer interactable. The handler has to refuse by
    // itself at the maximum.
    shop.shop->OnUpgradeButtonClicked();  // at the maximum
    EXPECT_EQ(shop.Money(), 550.0f);
    EXPECT_EQ(shop.Data().UpgradeLevel(), 3);
  }
  // The first shop is gone by now, as its block has ended, and this upgrade is a new object, so
  // level 3 can only come from the file. The cost is still computed at the maximum: 100 + 3 * 50 =
  // 250.
  ButtonShop restarted(folder, MakeUpgrade("Range", 3), 0);
  EXPECT_EQ(restarted.Data().UpgradeLevel(), 3);
  EXPECT_EQ(restarted.Data().Cost(), 250.0f);
  EXPECT_EQ(restarted.levelText->text, "LV MAX");
}

TEST(UpgradeButton, WithoutTheMoneyAPressChangesNothingAndRisingMoneyEnablesIt) {
  ShopFolder folder;
  ButtonShop shop(folder, MakeUpgrade("Range", 3), 60);
  EXPECT_FALSE(shop.button->Interactable());
  EXPECT_TRUE(shop.cover->ActiveSelf());
  shop.shop->OnUpgradeButtonClicked();
  EXPECT_EQ(shop.Money(), 60.0f);
  EXPECT_EQ(shop.Data().UpgradeLevel(), 0);
  // A refused press must not even create a record.
  EXPECT_EQ(SavedLevel(folder, "Range"), -1);

  // 60 + 40 equals the price of 100, so having exactly enough counts as affordable. The button
  // reacts to the change of money by itself.
  ShopScene::Score().IncreaseScore(40, false);  // exactly the price
  EXPECT_TRUE(shop.button->Interactable());
  EXPECT_FALSE(shop.cover->ActiveSelf());
}

TEST(UpgradeButton, PartialTogglesCompleteLevelsWithThePriceRisingEachPress) {
  ShopFolder folder;
  ButtonShop shop(folder, MakeUpgrade("Experience", 10, true), 100000, {3, 5});
  shop.scene.RunFrames(1);
  EXPECT_EQ(shop.levelText->text, "LV \n2");
  std::vector<float> prices;
  std::vector<float> ratios;
  auto sub = ReactiveSystem::ReactiveMessageHelper::OnEvent<
                 TolvekGame::InGame::UpgradeSystem::PartialButtonUpgradedREvent>()
                 .Subscribe([&](const auto& e) { ratios.push_back(e.Ratio); });
  for (int press = 0; press < 8; ++press) {
    const float before = shop.Money();
    shop.Press();
    prices.push_back(before - shop.Money());
    // The third press completes the first requirement: the upgrade gains a level and the fill
    // starts again from empty.
    if (press == 2) {
      EXPECT_EQ(shop.Data().UpgradeLevel(), 1);
      EXPECT_EQ(shop.fill->FillAmount(), 0.0f);  // restarted for the 5 of level 2
      EXPECT_EQ(shop.levelText->text, "LV \n3");
    }
    if (press < 2) {
      EXPECT_EQ(shop.Data().UpgradeLevel(), 0);
    }
  }
  sub.Dispose();
  EXPECT_EQ(shop.Data().UpgradeLevel(), 2);
  // The price has to rise with every press, including those that complete no level.
  for (size_t i = 1; i < prices.size(); ++i) EXPECT_GT(prices[i], prices[i - 1]) << i;
  EXPECT_EQ(prices.front(), 100.0f);
  // The ratio is the presses made over those required, in thirds and then in fifths. The
  // completing press reports 0 instead of 1, because the count has already restarted.
  EXPECT_EQ(ratios, (std::vector<float>{1.0f / 3, 2.0f / 3, 0, 0.2f, 0.4f, 0.6f, 0.8f, 0}));
  EXPECT_EQ(folder.store->GetInt("Partial_Level_Experience"), 2);
  // The total keeps running across levels, 3 + 5 = 8, while the count within a level restarts.
  EXPECT_EQ(folder.store->GetInt("Partial_Toggle_ExperienceTotal"), 8);
}

TEST(UpgradeButton, StoredCountersAndRequirementsOutsideTheirRangeAreHeld) {
  ShopFolder folder;
  // Both counters are stored before the button exists, so they are met as values read at its
  // start. A negative level is taken as 0.
  folder.store->SetInt("Partial_Level_Experience", -5);
  folder.store->SetInt("Partial_Toggle_Experience", 2000000000);
  ButtonShop shop(folder, MakeUpgrade("Experience", 10, true), 100000, {0});
  EXPECT_EQ(shop.shop->GetPartialLevel(), 0);
  EXPECT_EQ(shop.shop->CheckActiveToggleCount(), 1);  // 0 would complete levels without end
  shop.scene.RunFrames(1);  // the stored excess completes one partial level, not millions
  EXPECT_EQ(shop.shop->GetPartialLevel(), 1);
  shop.Press();
  EXPECT_EQ(shop.Data().UpgradeLevel(), 1);
}

TEST(UpgradeButton, PriceTextsAndAnUnboundButton) {
  ShopFolder folder;
  auto free = MakeUpgrade("Gift", 1);
  free->beginCost = 0;
  // Without this the price would grow by 50 with the first level and the label could not stay FREE
  // at the maximum.
  free->levelToCostValueDict.Clear();
  ButtonShop shop(folder, free, 0);
  EXPECT_EQ(shop.costText->text, "FREE");
  shop.Press();
  EXPECT_EQ(shop.Data().UpgradeLevel(), 1);
  EXPECT_EQ(shop.costText->text, "FREE");  // even at the maximum
  EXPECT_EQ(shop.levelText->text, "LV MAX");

  UpgradeButton* unknown = nullptr;
  {
    engine::World::ConstructionScope construction(shop.scene.world);
    // This button has no labels, images or button component, and its upgrade is not in the shop.
    // The calls below must therefore cope with nothing being bound.
    unknown = shop.scene.world.CreateObject("Unknown")->AddComponent<UpgradeButton>();
    unknown->defaultUpgradeData = MakeUpgrade("NotInTheShop", 3);
  }
  EXPECT_FALSE(unknown->BoundUpgrade());
  unknown->OnUpgradeButtonClicked();  // inert
  unknown->CheckHaveMoneySetButtonStatus();
  EXPECT_EQ(shop.Money(), 0.0f);
}

}  // namespace
