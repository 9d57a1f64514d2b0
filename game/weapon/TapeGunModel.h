#pragma once
// A gun model of the tape weapon: the magazine slots (front first), the muzzle point the front
// roll jumps to, the swinging pins, its capacity and the factor of its shot cycle. The catalog
// picks the model by experience level.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/weapon/TapeModel.h"

namespace TolvekGame::InGame {

class TapeGunModel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> shootPoint;
  engine::Handle<engine::GameObject> spawnRoot;  // exposed, not read by the game
  std::vector<engine::Handle<engine::GameObject>> tapeRootList;
  std::vector<engine::Handle<PinBase>> pinList;
  int maxCapacity = 3;
  float baseFireRate = 1.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("shootPoint", shootPoint);
    v("spawnRoot", spawnRoot);
    v("tapeRootList", tapeRootList);
    v("pinList", pinList);
    v("maxCapacity", maxCapacity);
    v("baseFireRate", baseFireRate);
  }
};

class TapeGunModelCatalog : public engine::DataAsset {
 public:
  engine::SerializedDictionary<int, engine::TemplateRef<TapeGunModel>> tapeGunModelDict;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("tapeGunModelDict", tapeGunModelDict);
  }

  // The model for min(level, the largest key); the largest key is found once.
  engine::TemplateRef<TapeGunModel> GetTapeGunModel(int level);
  // The model of the smallest key, for a weapon that has no experience level to go by.
  engine::TemplateRef<TapeGunModel> GetLowestTapeGunModel() const;
  int LowestLevel() const;

 private:
  int _cachedMaxLevel = -1;
};

}  // namespace TolvekGame::InGame
