#pragma once
// The bonus area at the end of the road and its sequence. GenerateBonus lays out the walls, their
// road segments, the best-distance flag and the finish; the player entering the area's detector
// starts the bonus (state Bonus, its camera, the walls armed); a standing column or the finish
// ends it, and the win follows a moment later. The run ends once, whatever else the player
// touches afterwards.
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Gradient.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ITolvekObject.h"
#include "game/input/LevelEndPlayerDetector.h"
#include "game/levelend/BonusWallValues.h"
#include "game/levelend/LevelEndFinish.h"
#include "game/levelend/LevelEndHighScore.h"
#include "game/levelend/LevelEndRoad.h"
#include "game/levelend/LevelEndWall.h"

namespace TolvekCore::Managers {
struct CoreSaveData;
}

namespace TolvekGame::LevelEnd {

class LevelEndTypeBase : public engine::Component, public TolvekCore::Helpers::ITolvekObject {
 public:
  engine::TemplateRef<LevelEndWallBase> levelEndWallBlueprint;
  engine::TemplateRef<LevelEndRoad> roadBlueprint;
  engine::Handle<LevelEndFinish> bonusEnd;
  engine::Handle<LevelEndHighScore> highScoreObject;
  engine::Gradient finishGradient;
  engine::Gradient colorGradient;
  engine::Handle<Player::LevelEndPlayerDetector> levelEndPlayerDetector;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("levelEndWallBlueprint", levelEndWallBlueprint);
    v("roadBlueprint", roadBlueprint);
    v("bonusEnd", bonusEnd);
    v("highScoreObject", highScoreObject);
    v("finishGradient", finishGradient);
    v("colorGradient", colorGradient);
    v("levelEndPlayerDetector", levelEndPlayerDetector);
  }

  int MaxWallCount = 0;
  float DistanceBetweenObjects = 0.0f;
  float StartOffset = 0.0f;
  int BonusCount = 0;
  bool HighScoreIsSet = false;
  float LevelEndStartDistance = 0.0f;
  engine::Vector3 LevelEndStartPosition;
  int PassedWallCount = 0;
  // What a wall's base rule compares with its hardness to open its columns early; the default
  // sequence leaves it at 0.
  int PlayerLevelNumber = 0;
  engine::Handle<LevelEndRoad> BonusEndRoadHolder;
  std::vector<engine::Handle<LevelEndWallBase>> BonusWallList;
  // Run every frame; the walls update through it.
  engine::Event<> OnUpdate;

  const engine::Gradient& FinishGradient() const { return finishGradient; }
  void SetFinishGradient(engine::Gradient gradient) { finishGradient = std::move(gradient); }
  const engine::Gradient& ColorGradient() const { return colorGradient; }

  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }

  virtual void SetRemoteVariables() {}
  virtual void GenerateBonus(engine::Vector3 startPosition);
  void SetPositioner();
  void CallOffer();
  // Saves, announces the end of the bonus and fires the level's win, once.
  void BonusEnd();
  virtual void SetBonusEndObjects(bool /*isExtra*/) {}
  virtual int SetHighScoreObject(TolvekCore::Managers::CoreSaveData& /*core*/) { return 0; }
  virtual void SetUpgradeValues() {}
  bool BallPowerCheck() const { return true; }
  virtual void CheckBonusIsEnough() {}
  virtual void ActivateHighScore() {}
  virtual void SetPlayerForBonus() {}
  virtual void SetDecreaseValue() {}
  virtual void InstantiateExtraWalls() {}
  virtual void FireOnWallInteraction(LevelEndWallBase& wall, bool isPlayerSuccess);
  virtual void FireOnBonusEndInteraction(LevelEndFinish& finish);

  // The player entered the area: the bonus starts (once).
  void SetLevelEnd(Player::PlayerManager& player);

  bool HasBonusStarted() const { return _bonusStarted; }
  bool HasRunEnded() const { return _runEnded; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // The walls' columns go back and the run is over; false when it already was.
  bool EndRun();
  // The distance the bonus area spans from its start to the last wall.
  float Span() const;
  // The player's distance past the area's start, kept as the best distance when it beats it;
  // true when it did.
  bool RecordBestDistance(TolvekCore::Managers::CoreSaveData& core);
  void ScheduleBonusEnd(float seconds);

 private:
  int _instanceId = 0;
  bool _bonusStarted = false;
  bool _runEnded = false;
  bool _bonusEnded = false;
  engine::ListenerId _entryListener;
};

class LevelEndTypeDefault : public LevelEndTypeBase {
 public:
  std::vector<engine::AssetRef<BonusWallValues>> bonusWallValuesList;
  float _podiumAdditionalDistance = 4.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    LevelEndTypeBase::Fields(v);
    v("bonusWallValuesList", bonusWallValuesList);
    v("podiumAdditionalDistance", _podiumAdditionalDistance);
  }

  void SetRemoteVariables() override;
  void GenerateBonus(engine::Vector3 startPosition) override;
  void SetBonusEndObjects(bool isExtra) override;
  int SetHighScoreObject(TolvekCore::Managers::CoreSaveData& core) override;
  void ActivateHighScore() override;
  void FireOnWallInteraction(LevelEndWallBase& wall, bool isPlayerSuccess) override;
  void FireOnBonusEndInteraction(LevelEndFinish& finish) override;

 private:
  int _alternativeBonusPodiumReward = 0;
  int _reward = 0;
};

}  // namespace TolvekGame::LevelEnd
