#pragma once
// Text placed in the world (door numbers, floating hit numbers), centred on its object. By
// default it turns to face the camera. The font is the default one; it is not authored.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteComponent.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

class TextMesh final : public SpriteComponent {
 public:
  std::string text;
  Font* font = nullptr;        // null: Font::Default()
  float characterSize = 1.0f;  // world height of a line, before the object's scale
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  bool faceCamera = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("text", text);
    v("characterSize", characterSize);
    v("color", color);
    v("alignment", alignment);
    v("faceCamera", faceCamera);
    v("sortingOrder", sortingOrder);
  }

  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;
};

}  // namespace engine
