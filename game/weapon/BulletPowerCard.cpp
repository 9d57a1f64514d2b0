/*
 * Runs the card's gauge as a cycle of two tweens. StartCount fills it, the end of the fill queues
 * the power and starts the drain, and the end of the drain calls StartCount again. Build has to
 * come first, since without data StartCount stops at an empty gauge. Disabling the card kills both
 * tweens.
 */
#include "game/weapon/BulletPowerCard.h"

#include <string>

#include "engine/tween/TweenSystem.h"
#include "game/weapon/BulletPowerShapeChanger.h"

namespace TolvekGame::InGame {

float BulletPowerCard::Gauge() const {
  engine::ui::Image* fill = counterFillImage.Get();
  return fill ? fill->FillAmount() : 0.0f;
}

void BulletPowerCard::SetGauge(float fill) {
  if (engine::ui::Image* image = counterFillImage.Get()) image->SetFillAmount(fill);
}

void BulletPowerCard::Build(std::shared_ptr<const BulletPowerData> data, int starLevel) {
  // Null data leaves the card unbuilt, so a later call can still build it.
  if (_built || !data) return;
  _built = true;
  _data = std::move(data);
  StarLevel = starLevel;
  if (engine::ui::Image* image = powerImage.Get()) image->color = _data->GetPowerSprite(starLevel);
  if (engine::ui::Text* label = levelText.Get()) {
    // Integer halving makes two stars worth one level: saved level 2 with star level 3 shows 2 + 1
    // + 1 = 4.
    label->text = std::to_string(SavedPowerDamageLevel(_data->ID()) + starLevel / 2 + 1);
  }
}

void BulletPowerCard::StartCount() {
  _countTween.Kill();
  SetGauge(0.0f);
  if (!_data) return;
  _countTween = engine::Tweens()
                    .To(0.0f, 1.0f, _data->CoolDown(StarLevel), [this](float v) { SetGauge(v); })
                    .SetEase(engine::EaseType::Linear)
                    .SetTarget(this)
                    .OnComplete([this] {
                      BulletPowerStatic::PowerDataQueue().push_back(_data);
                      _countDownTween.Kill();
                      ReloadCooldown([this] { StartCount(); });
                    });
}

void BulletPowerCard::ReloadCooldown(engine::TweenCallback callback) {
  _countDownTween.Kill();
  _countDownTween = engine::Tweens()
                        .To(Gauge(), 0.0f, 0.25f, [this](float v) { SetGauge(v); })
                        .SetEase(engine::EaseType::Linear)
                        .SetTarget(this)
                        .OnComplete(std::move(callback));
}

// Ends the cycle: with no callback, the drain does not lead back into StartCount, and the card
// stays empty until that is called.
void BulletPowerCard::ResetCount() {
  _countTween.Kill();
  SetGauge(0.0f);
  ReloadCooldown(nullptr);
}

void BulletPowerCard::OnDisable() {
  _countTween.Kill();
  _countDownTween.Kill();
}

}  // namespace TolvekGame::InGame
