// The shop and the bar as the game ships them: the authored upgrades, the button group and the
// experience bar templates, over the game scene's own managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/StartupScenes.h"
#include "game/progression/ExpBar.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeManager.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/support/TempFolder.h"

namespace {

using TolvekCore::Helpers::Singleton;
using TolvekGame::InGame::ExperienceSystem::ExpBar;
using TolvekGame::InGame::UpgradeSystem::UpgradeButton;
using TolvekGame::InGame::UpgradeSystem::UpgradeManager;

// Each test gets a fresh world with the real game scene booted and an empty canvas for the
// templates. The data folder is temporary, so no saved levels or money carry over and the prices
// seen are the first ones.
class ShippedShop : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set before the scene loads so that the managers start from the empty one, and
    // the types are registered before anything is loaded. If an assertion here fails, the test
    // body is not run.
    engine::DataFolder::SetPath(data.Path());
    TolvekGame::RegisterGameTypes();
    TolvekGame::RegisterSceneFiles(world, assets);
    ASSERT_TRUE(world.LoadSceneNow(TolvekGame::kGameSceneName));
    world.RunFrame(1.0f / 60);
    engine::World::ConstructionScope construction(world);
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }

  // Returns null when the template cannot be loaded. It records that with EXPECT because ASSERT
  // cannot be used in a function that returns a value, so callers must check the pointer
  // themselves.
  engine::GameObject* Place(const std::string& path) {
    auto source = assets.LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::Instantiate(*source, world, &canvas->GetTransform()) : nullptr;
  }

  // Declared before the world so that the folder is still there while the world is being
  // destroyed.
  game_testing::TempFolder data;
  engine::World world;
  engine::AssetLibrary assets{SWERVESHOT_ASSETS_DIR};
  engine::GameObject* canvas = nullptr;
};

TEST_F(ShippedShop, EveryButtonBindsItsUpgradeWithRewardedOffAndTheFirstPricesAreLow) {
  engine::GameObject* group = Place("ui/UpgradeButtonGroup.json");
  ASSERT_NE(group, nullptr);
  std::vector<std::string> names;
  // The names are gathered in the order of the children, and the comparison after the loop fixes
  // both that order and the number of buttons. Without it an empty group would pass.
  for (engine::Transform* child : group->GetTransform().Children()) {
    auto* button = child->GetGameObject().GetComponent<UpgradeButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->BoundUpgrade()) << child->GetGameObject().Name();
    names.push_back(button->BoundUpgrade()->UpgradeName());
    EXPECT_FALSE(button->enableRewarded);
    EXPECT_EQ(button->isPartial, button->BoundUpgrade()->isPartial);
    EXPECT_LE(button->BoundUpgrade()->Cost(), 150.0f) << names.back();
    EXPECT_FALSE(button->upgradeButton->Interactable()) << "no money yet";
    ASSERT_TRUE(button->iconImage);
    EXPECT_EQ(button->iconImage->sprite, button->BoundUpgrade()->Icon());
    EXPECT_TRUE(button->iconImage->sprite);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"FireRate", "BulletRange", "Bullet_Power", "Income",
                                             "Experience"}));

  auto* score = Singleton::Get<TolvekCore::Managers::ScoreManager>();
  // The first price is 30, so 40 pays for one level and leaves 10. The next price is 45, which is
  // more than what remains.
  score->SetScore(40);  // about one early level's money
  auto* range = group->GetTransform()
                    .Find("BulletRangeButton")
                    ->GetGameObject()
                    .GetComponent<UpgradeButton>();
  EXPECT_TRUE(range->upgradeButton->Interactable());
  range->OnUpgradeButtonClicked();
  EXPECT_EQ(range->BoundUpgrade()->UpgradeLevel(), 1);
  EXPECT_EQ(score->GameScore()->Value(), 10.0f);
  EXPECT_EQ(range->upgradeLevelText->text, "LV 2");
  EXPECT_EQ(range->upgradeCostText->text, "$45");
}

TEST_F(ShippedShop, TheBarStartsAtTheFirstStepWithItsLabels) {
  engine::GameObject* root = Place("ui/ExpBar.json");
  ASSERT_NE(root, nullptr);
  auto* bar = root->GetComponent<ExpBar>();
  ASSERT_EQ(bar, ExpBar::Instance());
  EXPECT_EQ(bar->CurrentStepLevel(), 1);
  // The bottom label carries the current level and the top one the next. The icon too belongs to
  // the next step, the one the player is filling the bar towards.
  EXPECT_EQ(bar->CurrentMinMax(), std::make_pair(0.0f, 60.0f));
  EXPECT_EQ(bar->topLevelText->text, "2");
  EXPECT_EQ(bar->bottomLevelText->text, "1");
  ASSERT_TRUE(bar->NextExpData());
  EXPECT_EQ(bar->iconImage->sprite, bar->NextExpData()->icon);
  EXPECT_TRUE(bar->iconImage->sprite);
  // The permanent experience follows the shop's experience upgrade.
  Singleton::Get<UpgradeManager>()->GetUpgradeData("Experience")->Upgrade(false);
  // One level of the shipped upgrade is worth 20, and the bar shows it without a frame being run.
  EXPECT_EQ(bar->PermanentExp(), 20.0f);
}

}  // namespace
