#pragma once
// A solid coloured rectangle, optionally filled only in part: horizontally from one side, or
// radially around its centre starting at the top (a cooldown or progress ring).
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace engine::ui {

enum class FillMethod : uint8_t { None, Horizontal, Radial360 };
enum class FillOrigin : uint8_t { Left, Right };

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::FillMethod> {
  using M = engine::ui::FillMethod;
  static constexpr EnumName<M> values[] = {
      {M::None, "None"}, {M::Horizontal, "Horizontal"}, {M::Radial360, "Radial360"}};
};
template <>
struct engine::EnumNames<engine::ui::FillOrigin> {
  using O = engine::ui::FillOrigin;
  static constexpr EnumName<O> values[] = {{O::Left, "Left"}, {O::Right, "Right"}};
};

namespace engine::ui {

class Image final : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;  // for horizontal fills
  bool fillClockwise = true;                 // for radial fills

  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN reads as empty.
  void SetFillAmount(float amount);

  template <typename Visitor>
  void Fields(Visitor& v) {
    Graphic::Fields(v);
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
  void AppendRadial(const Rect& r, Color c, DrawList& out) const;
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
