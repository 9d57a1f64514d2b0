#pragma once
// A solid coloured rectangle, optionally filled only in part: horizontally from one side, or
// radially around its centre starting at the top (a cooldown or progress ring).
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class FillMethod : uint8_t { None, Horizontal, Radial360 };
enum class FillOrigin : uint8_t { Left, Right };

class Image final : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;  // for horizontal fills
  bool fillClockwise = true;                 // for radial fills

  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN reads as empty.
  void SetFillAmount(float amount);

  void AppendDrawItems(const Rect& screenRect, float scale, float alpha,
                       DrawList& out) const override;

 private:
  void AppendRadial(const Rect& r, Color c, DrawList& out) const;
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
