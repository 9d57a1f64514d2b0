#pragma once
// Triangles with a texture and per-vertex colour, built fresh every frame: the screen pass, text,
// particles, trails, lines and blob shadows all become one of these. Clearing keeps the capacity,
// so a running game stops allocating once its busiest frame has been seen.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture;

struct SpriteVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;

  static SpriteVertex Make(Vector3 p, Vector2 uv, Color c);
};

class SpriteBatch {
 public:
  // A run of triangles sharing one texture.
  struct Run {
    const Texture* texture;
    uint32_t firstVertex;
    uint32_t vertexCount;
  };

  void Clear();
  bool Empty() const { return _vertices.empty(); }
  const std::vector<SpriteVertex>& Vertices() const { return _vertices; }
  const std::vector<Run>& Runs() const { return _runs; }

  // Null texture: plain colour.
  void AddTriangle(const Texture* texture, const SpriteVertex& a, const SpriteVertex& b,
                   const SpriteVertex& c);
  // Corners in order around the quad.
  void AddQuad(const Texture* texture, const SpriteVertex& a, const SpriteVertex& b,
               const SpriteVertex& c, const SpriteVertex& d);

 private:
  void Use(const Texture* texture);

  std::vector<SpriteVertex> _vertices;
  std::vector<Run> _runs;
};

}  // namespace engine
