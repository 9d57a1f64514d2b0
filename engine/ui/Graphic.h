#pragma once
// A visible UI element: an image or a text label. A graphic with `raycastTarget` set is what hit
// tests find; a button or slider reacts when one of its graphics (or their children's) is hit.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The fields every graphic authors; a graphic type declares its own after these.
  template <typename Visitor>
  void Fields(Visitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  // The tint a button or slider lays over the colour to show its state (normal, pressed,
  // disabled); the authored colour itself stays as the game set it.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  // Appends this graphic's draw items for its rectangle in screen pixels. `scale` is pixels per
  // canvas unit and `alpha` the product of the canvas groups above.
  virtual void AppendDrawItems(const Rect& screenRect, float scale, float alpha,
                               DrawList& out) const = 0;

 protected:
  Color DrawColor(float alpha) const {
    Color c = color * _tint;
    c.a *= alpha;
    return c;
  }

 private:
  Color _tint = Color::White();
};

}  // namespace engine::ui
