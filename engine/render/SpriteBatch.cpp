/*
 * Appends triangles to one vertex list and groups neighbours with the same texture into runs.
 * AddQuad goes through AddTriangle, which has Use pick the run before it pushes vertices, so the
 * runs follow one another through the list without gaps.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteVertex SpriteVertex::Make(Vector3 p, Vector2 uv, Color c) {
  auto byte = Color::ChannelByte;
  return {p.x, p.y, p.z, uv.x, uv.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void SpriteBatch::Clear() {
  _vertices.clear();
  _runs.clear();
}

void SpriteBatch::Use(const Texture* texture) {
  if (!texture) texture = Texture::White().get();
  // Only the last run is compared, which keeps the order of drawing: textures A, B, A give three
  // runs.
  if (_runs.empty() || _runs.back().texture != texture) {
    _runs.push_back({texture, static_cast<uint32_t>(_vertices.size()), 0});
  }
}

void SpriteBatch::AddTriangle(const Texture* texture, const SpriteVertex& a, const SpriteVertex& b,
                              const SpriteVertex& c) {
  Use(texture);
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
  _runs.back().vertexCount += 3;
}

void SpriteBatch::AddQuad(const Texture* texture, const SpriteVertex& a, const SpriteVertex& b,
                          const SpriteVertex& c, const SpriteVertex& d) {
  AddTriangle(texture, a, b, c);
  // Both halves share the a-c diagonal and the run, so a quad adds six vertices.
  AddTriangle(texture, a, c, d);
}

}  // namespace engine
