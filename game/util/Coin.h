#pragma once
// A coin image thrown by the coin spawner: it hops under gravity for its start delay, then flies
// to the money counter, shrinks at the end and pays its amount when it arrives.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TolvekCore::Essential {

class Coin : public engine::Component {
 public:
  engine::Event<int32_t> OnCoinScored;

  // `pos` and `target` are local to the spawner; `spread` widens the first hop.
  void Build(engine::Vector3 pos, engine::Vector3 target, int32_t addAmount, bool spread,
             bool useGravity, void (*onScoreAction)(int32_t), const engine::Color* coinSprite);
  void Pool() {}
  void Drop() {}

  void Awake() override;
  void Update() override;

 private:
  void Place(engine::Vector3 position);
  engine::Vector3 Position() const;

  int32_t _amount = 0;
  engine::Vector3 _start;
  engine::Vector3 _target;
  engine::Vector2 _velocity;
  float _timer = 0.0f;
  float _delay = 0.0f;
  bool _flying = false;
  engine::Handle<engine::ui::Image> _image;
  engine::Handle<engine::ui::RectTransform> _rect;
  engine::Vector3 _initialScale{1, 1, 1};
};

}  // namespace TolvekCore::Essential
