#pragma once
// The breakable pieces of the bonus walls. A column has a durability (its wall's hardness, less
// for the weak column), loses the rounded-up damage of each bullet that hits it, shows what is
// left, and pays its reward once when it breaks; the player touching a standing column stops the
// bonus run.
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/presentation/SfxData.h"
#include "game/weapon/BulletDetector.h"

namespace TolvekGame::InGame {
class Bullet;
}

namespace TolvekGame::LevelEnd {

class LevelEndWallDefault;

class LevelEndBreakableBase : public engine::Component {
 public:
  virtual void AdditionalGravity(float /*force*/) {}
  virtual void ReturnToThePool() {}
  virtual void OpenCubeCollision() {}
  virtual void BulletHit(InGame::Bullet& /*bullet*/) {}
};

class LevelEndBreakableColumn : public LevelEndBreakableBase {
 public:
  engine::Handle<InGame::BulletDetector> detector;
  engine::Handle<Player::LevelEndPlayerDetector> levelEndPlayerDetector;
  engine::Handle<engine::MeshRenderer> myRenderer;
  std::vector<engine::Handle<engine::MeshRenderer>> myBreakParticleRendererList;
  engine::Handle<engine::TextMesh> myText;
  engine::Handle<engine::GameObject> modelRoot;
  engine::Handle<engine::GameObject> moneyObject;
  engine::Handle<engine::ParticleBurst> hitParticle;
  std::vector<engine::Handle<engine::ParticleBurst>> breakParticleList;
  engine::Handle<engine::ParticleBurst> successParticle;
  engine::AssetRef<TolvekCore::Audio::SfxData> bulletHitSfxData;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("detector", detector);
    v("levelEndPlayerDetector", levelEndPlayerDetector);
    v("myRenderer", myRenderer);
    v("myBreakParticleRendererList", myBreakParticleRendererList);
    v("myText", myText);
    v("modelRoot", modelRoot);
    v("moneyObject", moneyObject);
    v("hitParticle", hitParticle);
    v("breakParticleList", breakParticleList);
    v("successParticle", successParticle);
    v("bulletHitSfxData", bulletHitSfxData);
  }

  // The player touched the standing column (raised once).
  engine::Event<> OnPlayerHit;

  void Initialize(engine::Vector3 position, engine::Transform& parent, LevelEndWallDefault& wall,
                  float cubeScale, bool isWeakWall, int reward);
  void BulletHit(InGame::Bullet& bullet) override;
  // Subtracts the rounded-up damage; at zero (rounded) the column breaks and pays once.
  void TakeDamage(float damage);
  void FireOnPlayerHit(Player::PlayerManager& player);
  void SetColor(engine::Color colour, engine::Color breakColor);
  void DestroyMe();

  float Durability() const { return _columnDurability; }
  bool IsBroken() const { return _broken; }

  void OnDisable() override;

 private:
  void PlayAtWall(engine::ParticleBurst* effect);

  engine::Handle<LevelEndWallDefault> _levelEndWallDefault;
  float _columnDurability = 0.0f;
  int _rewardAmount = 0;
  bool _broken = false;
  engine::ListenerId _bulletListener;
  engine::ListenerId _playerListener;
};

}  // namespace TolvekGame::LevelEnd
