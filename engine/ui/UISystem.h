#pragma once
// The UI of a world: its canvases, the hit test, the pointer routing to buttons and sliders, and
// the frame's draw list.
//
// Hit tests and drawing walk each canvas in hierarchy order: an object before its children,
// siblings in order; later means on top. Inactive objects and disabled graphics are skipped, as
// are subtrees under a canvas group that does not block raycasts (for hit tests only). Canvases
// with a higher sorting order lie above lower ones. Layout is recomputed on every walk, so a hit
// test sees the element where the game put it in the same frame.
//
// The pointer is finger 0. A press goes to the selectable that owns the topmost graphic under it
// (a non-interactable one swallows it); a click is a release over the selectable that was
// pressed. Routing runs when the frame's input arrives, before any tick.
//
// Drawing: the system is a screen drawer of the world's render system (when there is one at the
// time the system is created), building its draw list as the screen pass paints, so the picture
// shows the UI as the frame left it.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/RenderSources.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"
#include "engine/ui/DrawList.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class Selectable;

struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
  // False when a canvas group above the graphic is not interactable.
  bool groupsInteractable = true;
};

class UISystem final : public WorldSystem, public ScreenDrawer {
 public:
  // Above other screen drawers of the game; debug overlays may draw later.
  static constexpr int kScreenOrder = 100;

  explicit UISystem(World& world);

  // The world's UI system, added on first use.
  static UISystem& GetOrAdd(World& world);

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // Every raycast target under the screen point, topmost first. Clears `results` first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
  // Whether any UI element lies under the screen point.
  bool IsPointOverUI(Vector2 screenPoint);

  // Lays every canvas out for the current screen, so RectTransform rectangles are current.
  void UpdateLayout();

  // The canvases' draw items as they stand now; valid until the next build.
  const DrawList& BuildDrawList();

  void ProcessInput(const Input& input) override;
  void DrawScreen(ScreenPainter& painter) override;

 private:
  // What an element inherits from the elements above it.
  struct ElementState {
    Canvas* canvas = nullptr;
    Rect rect;  // canvas units
    float scale = 1.0f;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static ElementState Enter(GameObject& object, const ElementState& parent, bool isCanvasRoot);
  template <typename Visit>
  static void WalkElement(GameObject& object, const ElementState& parent, bool isCanvasRoot,
                          Visit& visit);
  template <typename Visit>
  void Walk(Visit&& visit);
  void SortCanvases();
  Selectable* InteractableAt(Vector2 screenPoint);
  Vector2Int Screen() const;

  World& _world;
  std::vector<Canvas*> _canvases;
  std::vector<RaycastResult> _hits;
  DrawList _drawList;
  Handle<Selectable> _pressed;
};

}  // namespace engine::ui
