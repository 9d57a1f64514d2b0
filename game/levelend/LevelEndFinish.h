#pragma once
// The end of the bonus area: a plain finish, or one of several podiums chosen by the number of
// completed bonus runs. The player entering its detector reaches the end.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/input/LevelEndPlayerDetector.h"

namespace TolvekGame::LevelEnd {

class LevelEndPodium : public engine::Component {
 public:
  engine::Handle<engine::Animator> myAnimator;
  engine::Handle<engine::GameObject> podiumInteractionTransform;  // where the player stands

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("myAnimator", myAnimator);
    v("podiumInteractionTransform", podiumInteractionTransform);
  }

  engine::Transform* PodiumInteractionTransform() const;
  // Switches the animator to "Podium" at once.
  void PlayPodiumAnimation();
};

class LevelEndFinish : public engine::Component {
 public:
  engine::Handle<Player::LevelEndPlayerDetector> playerDetection;
  std::vector<engine::Handle<engine::ParticleBurst>> highScoreParticleList;
  engine::Handle<engine::GameObject> defaultObject;
  std::vector<engine::Handle<LevelEndPodium>> alternativeObjectList;
  std::vector<engine::Handle<engine::MeshRenderer>> alternativeBonusEndRendererList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playerDetection", playerDetection);
    v("highScoreParticleList", highScoreParticleList);
    v("defaultObject", defaultObject);
    v("alternativeObjectList", alternativeObjectList);
    v("alternativeBonusEndRendererList", alternativeBonusEndRendererList);
  }

  engine::Event<LevelEndFinish&> OnLevelEndFinishEnter;

  LevelEndPodium* ActivePodium() const { return _activePodium.Get(); }
  bool ReachedEnd() const { return _reachedEnd; }
  void SetReachedEnd(bool value) { _reachedEnd = value; }

  // Moves the finish and shows its plain end (isDefault) or the podium of the current completed
  // run count, coloured.
  void Initialize(engine::Vector3 position, bool isDefault, engine::Color colour);
  void BonusEndEnter(Player::PlayerManager& player);
  void PlayHighScoreParticle();

  void OnDisable() override;

 private:
  engine::Handle<LevelEndPodium> _activePodium;
  bool _reachedEnd = false;
  engine::ListenerId _enterListener;
};

}  // namespace TolvekGame::LevelEnd
