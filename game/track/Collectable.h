#pragma once
// A pickup with a signed count. The player running into it collects the count, or takes an
// impact when the count is negative. A pickup may be shot: each bullet adds its damage to the
// count, so shooting a negative pickup can turn it positive. One that may not be shot hides its
// labels and drops its bullet detector, so bullets pass it by.
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/presentation/SfxData.h"
#include "game/track/BaseInteractable.h"

namespace TolvekGame::InGame::Interactable {

class BaseCollectable : public BaseInteractable {
 public:
  float count = 0.0f;
  bool interactBullet = false;
  std::string prefix;
  std::string suffix;
  std::vector<engine::Handle<engine::TextMesh>> countTextList;
  engine::Handle<engine::GameObject> positiveObject;
  engine::Handle<engine::GameObject> negativeObject;
  engine::AssetRef<TolvekCore::Audio::SfxData> collectSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseInteractable::Fields(v);
    v("count", count);
    v("interactBullet", interactBullet);
    v("prefix", prefix);
    v("suffix", suffix);
    v("countTextList", countTextList);
    v("positiveObject", positiveObject);
    v("negativeObject", negativeObject);
    v("collectSfxData", collectSfxData);
  }

  // The label for a count: prefix, the count in its shortest decimal form, suffix. A negative
  // count carries its own sign, so the prefix (a "+" as a rule) is left off it.
  std::string CountLabel() const;

  virtual void WriteCountText();
  virtual void DestroyYourself() {}
  void SyncObjects();

  void PlayerTriggerEnter(Player::PlayerManager& player) override;
  void BulletTriggerEnter(Bullet& bullet) override;

  void Awake() override;
};

class DefaultCollectable : public BaseCollectable {
 public:
  engine::AssetRef<TolvekCore::Audio::SfxData> collectSfxDataPositive;
  engine::AssetRef<TolvekCore::Audio::SfxData> collectSfxDataNegative;

  template <typename Visitor>
  void Fields(Visitor& v) {
    BaseCollectable::Fields(v);
    v("collectSfxDataPositive", collectSfxDataPositive);
    v("collectSfxDataNegative", collectSfxDataNegative);
  }

  // Goes a tenth of a second later, so its sound and the player's reaction start first.
  void DestroyYourself() override;
  void PlayerTriggerEnter(Player::PlayerManager& player) override;
};

}  // namespace TolvekGame::InGame::Interactable
