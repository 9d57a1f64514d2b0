/*
 * Builds camera-facing quads from the camera's axes or position and adds them to a batch, and
 * draws the soft round texture once in code.
 */
#include "engine/render/WorldSprites.h"

#include <cmath>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

void AddBillboard(SpriteBatch& batch, const Texture* texture, const CameraView& camera,
                  Vector3 centre, float size, Color color) {
  // Half the size, since the corners lie on both sides of the centre.
  Vector3 r = camera.right * (size * 0.5f);
  Vector3 u = camera.up * (size * 0.5f);
  batch.AddQuad(texture, SpriteVertex::Make(centre - r + u, {0, 0}, color),
                SpriteVertex::Make(centre + r + u, {1, 0}, color),
                SpriteVertex::Make(centre + r - u, {1, 1}, color),
                SpriteVertex::Make(centre - r - u, {0, 1}, color));
}

void AddRibbonSegment(SpriteBatch& batch, const CameraView& camera, Vector3 a, Vector3 b,
                      float widthA, float widthB, Color colorA, Color colorB) {
  Vector3 along = b - a;
  // Perpendicular to both the segment and the line from its midpoint to the camera, which turns
  // the band's broad face to the viewer.
  Vector3 side = Vector3::Cross(along, camera.position - (a + b) * 0.5f).Normalized();
  // The cross product vanishes when the segment points straight at the camera or has no length;
  // the camera's right still gives it width.
  if (side == Vector3::Zero()) side = camera.right;
  Vector3 sa = side * (widthA * 0.5f), sb = side * (widthB * 0.5f);
  batch.AddQuad(nullptr, SpriteVertex::Make(a - sa, {0, 0}, colorA),
                SpriteVertex::Make(a + sa, {0, 1}, colorA),
                SpriteVertex::Make(b + sb, {1, 1}, colorB),
                SpriteVertex::Make(b - sb, {1, 0}, colorB));
}

const Texture& SoftDotTexture() {
  // Built on first use and then kept, so the returned reference stays valid and later calls cost
  // no drawing.
  static const std::unique_ptr<Texture> dot = [] {
    constexpr int kSize = 32;
    std::vector<uint8_t> rgba(size_t{kSize} * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Maps pixel centres to -1..1: column 0 gives -0.96875 and column 31 gives 0.96875.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        float alpha = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        // Only alpha is written; the colour stays at the white fill. Doubling puts the end of the
        // fade at half the radius: at distance 0.75, alpha 0.25 becomes 0.5.
        rgba[static_cast<size_t>(y * kSize + x) * 4 + 3] =
            static_cast<uint8_t>(Mathf::SmoothStep(0.0f, 1.0f, alpha * 2.0f) * 255.0f);
      }
    }
    return std::make_unique<Texture>(kSize, kSize, std::move(rgba));
  }();
  return *dot;
}

}  // namespace engine
