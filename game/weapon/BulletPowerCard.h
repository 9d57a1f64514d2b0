#pragma once
// A power's card on the screen: its gauge fills over the power's cooldown, then the power joins
// the queue and the gauge runs back to empty in 0.25 s before it fills again.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/weapon/BulletPowerData.h"

namespace TolvekGame::InGame {

class BulletPowerCard : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> powerImage;
  engine::Handle<engine::ui::Image> bgImage;
  engine::Handle<engine::ui::Image> counterFillImage;
  engine::Handle<engine::ui::Text> levelText;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("powerImage", powerImage);
    v("bgImage", bgImage);
    v("counterFillImage", counterFillImage);
    v("levelText", levelText);
  }

  int StarLevel = 0;
  const std::shared_ptr<const BulletPowerData>& GetBulletPowerData() const { return _data; }
  float Gauge() const;

  // Once per card: the picture for the star level, the level label.
  void Build(std::shared_ptr<const BulletPowerData> data, int starLevel);
  void StartCount();
  void ReloadCooldown(engine::TweenCallback callback);
  void ResetCount();

  void OnDisable() override;

 private:
  void SetGauge(float fill);

  std::shared_ptr<const BulletPowerData> _data;
  bool _built = false;
  engine::Tween _countTween;
  engine::Tween _countDownTween;
};

}  // namespace TolvekGame::InGame
