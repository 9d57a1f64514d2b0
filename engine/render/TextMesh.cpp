/*
 * Emits one quad per visible glyph into the batch, laid out in a plane that is spanned by the
 * camera's axes or the object's own and then mapped to world space.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/Transform.h"

namespace engine {

void TextMesh::EmitSprites(SpriteBatch& batch, const CameraView& camera) {
  const Font* f = font ? font : Font::Default();
  if (!f || text.empty()) return;
  const Transform& t = GetTransform();
  // Only the y scale counts, so glyphs keep their proportions: characterSize 0.5 under a y scale
  // of 2 gives lines of size 1.
  float size = characterSize * t.LossyScale().y;
  Vector3 right = faceCamera ? camera.right : t.Right();
  Vector3 up = faceCamera ? camera.up : t.Up();
  // The layout plane's y grows downwards from the top line; centre the block on the object.
  Vector3 origin = t.Position() + up * (f->Measure(text, size).y * 0.5f);
  // Subtracting along up flips the layout's downward y into the world's upward one.
  auto at = [&](Vector2 p) { return origin + right * p.x - up * p.y; };
  LayOutText(*f, text, size, alignment, [&](const GlyphQuad& q) {
    batch.AddQuad(&f->Atlas(), SpriteVertex::Make(at(q.min), q.uvMin, color),
                  SpriteVertex::Make(at({q.max.x, q.min.y}), {q.uvMax.x, q.uvMin.y}, color),
                  SpriteVertex::Make(at(q.max), q.uvMax, color),
                  SpriteVertex::Make(at({q.min.x, q.max.y}), {q.uvMin.x, q.uvMax.y}, color));
  });
}

}  // namespace engine
