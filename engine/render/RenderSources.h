#pragma once
// The two ways a component adds drawing of its own to a frame, beside mesh renderers.
namespace engine {

class ScreenPainter;
class SpriteBatch;
struct CameraView;

// Draws in world space with sprites (particles, trails, lines, world text).
class WorldSpriteSource {
 public:
  virtual ~WorldSpriteSource() = default;
  // Sources draw in ascending order (later ones over earlier ones), ties in the order enabled.
  virtual int SortingOrder() const { return 0; }
  virtual void EmitSprites(SpriteBatch& batch, const CameraView& camera) = 0;
};

// Draws on the screen over the scene; lower orders draw first.
class ScreenDrawer {
 public:
  virtual ~ScreenDrawer() = default;
  virtual void DrawScreen(ScreenPainter& painter) = 0;
};

}  // namespace engine
