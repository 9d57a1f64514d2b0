/*
 * Moves one coin through two phases, a hop while the delay lasts and then a straight flight to the
 * target, after which it pays its listeners and destroys its object. Build sets up both phases and
 * Update runs them. Positions go through Place and Position, so a coin without a RectTransform
 * moves by its local position instead.
 */
#include "game/util/Coin.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace TolvekCore::Essential {

void Coin::Awake() {
  _image = GetComponent<engine::ui::Image>();
  _rect = GetComponent<engine::ui::RectTransform>();
  // Kept so that the final shrink scales from the full size each frame and does not compound.
  if (_rect) _initialScale = {_rect->sizeDelta.x, _rect->sizeDelta.y, 1.0f};
}

void Coin::Place(engine::Vector3 position) {
  if (_rect) {
    _rect->anchoredPosition = {position.x, position.y};
  } else {
    GetTransform().SetLocalPosition(position);
  }
}

engine::Vector3 Coin::Position() const {
  if (_rect) return {_rect->anchoredPosition.x, _rect->anchoredPosition.y, 0.0f};
  return GetTransform().LocalPosition();
}

void Coin::Build(engine::Vector3 pos, engine::Vector3 target, int32_t addAmount, bool spread,
                 bool useGravity, void (*onScoreAction)(int32_t), const engine::Color* coinSprite) {
  _amount = addAmount;
  _target = target;
  _start = pos;
  if (onScoreAction) OnCoinScored.Add(onScoreAction);
  if (coinSprite && _image) _image->color = *coinSprite;
  engine::Random& random = engine::Random::Shared();
  // 2 x [-1, 1] per axis, or [-2, 2] with spread.
  const float reach = spread ? 2.0f : 1.0f;
  const float scale = spread ? 1.0f : 2.0f;
  _velocity = engine::Vector2(random.Range(-reach, reach), random.Range(-reach, reach)) * scale;
  Place(pos);
  _delay = random.Range(0.5f, 1.5f);
  if (!useGravity) {
    _delay = 0.0f;
    _velocity = {};
  }
}

void Coin::Update() {
  const float dt = engine::Time::DeltaTime();
  // The delay drains at five a second, so a draw of 0.5 to 1.5 hops for 0.1 to 0.3 seconds; zero
  // delay flies at once.
  _delay -= 5.0f * dt;
  if (_delay > 0.0f) {
    // UI space runs y down, so gravity adds to y.
    _velocity.y += 5.5f * dt;
    Place(Position() + engine::Vector3(_velocity.x, _velocity.y, 0.0f));
    return;
  }
  if (!_flying) {
    _flying = true;
    // The flight starts where the hop ended, so the coin does not jump back to its spawn point.
    _start = Position();
  }
  _timer += 2.0f * dt;
  // The timer gains two a second, giving a half-second flight; the cap stops the last step
  // overshooting.
  Place(_start + (_target - _start) * std::min(_timer, 1.0f));
  if (_timer > 0.85f && _rect) {
    // At a timer of 0.925 the image is at half size.
    const float scale = std::clamp(1.0f - (_timer - 0.85f) / 0.15f, 0.0f, 1.0f);
    _rect->sizeDelta = {_initialScale.x * scale, _initialScale.y * scale};
  }
  if (_timer > 1.0f) {
    OnCoinScored.Invoke(_amount);
    _amount = 0;
    _timer = 0.0f;
    OnCoinScored.RemoveAll();
    GetWorld().Destroy(&GetGameObject());
  }
}

}  // namespace TolvekCore::Essential
