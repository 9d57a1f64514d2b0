#pragma once
// Helpers for components that draw camera-facing sprites in world space.
#include "engine/render/DrawList.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class Texture;

// A square of side `size` centred on `centre`, facing the camera.
void AddBillboard(SpriteBatch& batch, const Texture* texture, const CameraView& camera,
                  Vector3 centre, float size, Color color);
// A band from `a` to `b` that turns its face to the camera, `widthA` wide at a and `widthB` at b.
void AddRibbonSegment(SpriteBatch& batch, const CameraView& camera, Vector3 a, Vector3 b,
                      float widthA, float widthB, Color colorA, Color colorB);
// A round spot whose alpha fades towards its edge: particles' default look.
const Texture& SoftDotTexture();

}  // namespace engine
