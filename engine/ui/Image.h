#pragma once
// A coloured rectangle, optionally showing part of a texture (a sprite: `uvRect` is the part, in
// fractions of the texture from its top left), tinted by the colour, and optionally filled only
// in part: horizontally from one side, or radially around its centre starting at the top (a
// cooldown or progress ring). A textured fill shows the matching part of the sprite.
#include <memory>
#include <type_traits>

#include "engine/render/RenderFields.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Graphic.h"

namespace engine {
class FieldReader;

// [x, y, width, height].
template <>
struct FieldKind<ui::Rect> {
  static void Read(const Json& json, ui::Rect& value, FieldContext& context);
  static Json Write(const ui::Rect& value, FieldContext& context);
};
}  // namespace engine

namespace engine::ui {

class Image final : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;  // for horizontal fills
  bool fillClockwise = true;                 // for radial fills
  std::shared_ptr<const Texture> sprite;     // null: a plain colour
  Rect uvRect{0, 0, 1, 1};

  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN reads as empty.
  void SetFillAmount(float amount);

  template <typename Visitor>
  void Fields(Visitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("uvRect", uvRect);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("fillAmount", _fillAmount);
    // An authored amount is held to [0, 1] as SetFillAmount holds it.
    if constexpr (std::is_same_v<Visitor, FieldReader>) SetFillAmount(_fillAmount);
  }

  void AppendDrawItems(const Rect& screenRect, float scale, float alpha,
                       DrawList& out) const override;

 private:
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
