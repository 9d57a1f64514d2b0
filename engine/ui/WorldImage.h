#pragma once
// An image standing in the scene (a gauge on a door or a tower): a `size` quad centred on its
// object in the object's xy plane (facing along its forward, so a camera behind it looking
// along +z sees it the right way round), or turned to the camera with `faceCamera`. It draws as
// a screen image does: a colour, optionally a sprite's uv rectangle tinted by it, and the same
// fill modes.
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteComponent.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Image.h"

namespace engine::ui {

class WorldImage final : public SpriteComponent {
 public:
  Vector2 size{1.0f, 1.0f};  // world units, before the object's scale
  Color color = Color::White();
  std::shared_ptr<const Texture> sprite;
  Rect uvRect{0, 0, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  bool faceCamera = false;

  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN reads as empty.
  void SetFillAmount(float amount);

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("size", size);
    v("color", color);
    v("sprite", sprite);
    v("uvRect", uvRect);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("fillAmount", _fillAmount);
    v("faceCamera", faceCamera);
    v("sortingOrder", sortingOrder);
    if constexpr (std::is_same_v<Visitor, FieldReader>) SetFillAmount(_fillAmount);
  }

  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;

 private:
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
