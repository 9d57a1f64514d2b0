#pragma once
// An authored catalogue of gun variants by year, with a lazily made working copy of settings.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "game/weapon/GunSettings.h"

namespace TolvekGame::InGame {

class GunController;

struct GunContainer {
  engine::TemplateRef<GunController> gunController;
  int year = 0;
  engine::AssetRef<GunSettings> gunSettingsBlueprint;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gunController", gunController);
    v("year", year);
    v("gunSettingsBlueprint", gunSettingsBlueprint);
  }
};

class GunSettingsContainer : public engine::DataAsset {
 public:
  std::vector<GunContainer> gunContainers;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gunContainers", gunContainers);
  }

  // The last entry (in list order) whose year is not after `year`; the first entry if none is.
  // Null without entries.
  const GunContainer* GetGunContainerByYear(int year) const;
  // The working copy, made from `blueprint` on first use.
  engine::AssetRef<GunSettings> GetGunSetting(const engine::AssetRef<GunSettings>& blueprint);
  void Dispose() { _currentGunSetting = {}; }

 private:
  engine::AssetRef<GunSettings> _currentGunSetting;
};

}  // namespace TolvekGame::InGame
