#pragma once
// Text placed in the world (door numbers, floating hit numbers), centred on its object. By
// default it turns to face the camera.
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

  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;
};

}  // namespace engine
