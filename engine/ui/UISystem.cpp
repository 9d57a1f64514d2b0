/*
 * Serves layout, hit tests and drawing with one depth-first walk. Walk sorts the canvases and
 * seeds a root state for each; WalkElement resolves an object, hands its enabled graphic to the
 * visitor and passes the state on to the children. Hit tests and drawing differ only in their
 * visitor. The hit list and draw list are members reused between calls, so a later call overwrites
 * earlier results.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawListPainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

UISystem::ElementState UISystem::Enter(GameObject& object, const ElementState& parent,
                                       bool isCanvasRoot) {
  // A copy, so what this object changes reaches its children but not its siblings.
  ElementState state = parent;
  // A canvas root keeps the rectangle Walk computed for it; a RectTransform on it is neither
  // resolved nor updated.
  if (!isCanvasRoot) {
    if (RectTransform* rt = object.GetComponent<RectTransform>()) {
      state.rect = rt->Resolve(parent.rect);
      rt->_canvasRect = state.rect;
      rt->_scale = state.scale;
    }
  }
  LayoutGroup* layout = object.GetComponent<LayoutGroup>();
  // Must run before the children are entered, since it rewrites the RectTransforms they are about
  // to resolve.
  if (layout && layout->Enabled()) layout->Arrange(state.rect);
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  if (group && group->IsActiveAndEnabled()) {
    // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25, while the two flags can only be
    // switched off on the way down.
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

template <typename Visit>
void UISystem::WalkElement(GameObject& object, const ElementState& parent, bool isCanvasRoot,
                           Visit& visit) {
  // An inactive object cuts off its whole subtree; a disabled graphic below skips only itself.
  if (!object.ActiveInHierarchy()) return;
  ElementState state = Enter(object, parent, isCanvasRoot);
  Graphic* graphic = object.GetComponent<Graphic>();
  if (graphic && graphic->Enabled()) visit(*graphic, state);
  for (Transform* child : object.GetTransform().Children()) {
    WalkElement(child->GetGameObject(), state, false, visit);
  }
}

UISystem::UISystem(World& world) : _world(world) {
  // The render system outlives nothing here: the world destroys its systems together, after the
  // last frame, so there is nothing to unregister.
  if (RenderSystem* render = RenderSystem::Find(world)) render->Add(this, kScreenOrder);
}

UISystem& UISystem::GetOrAdd(World& world) {
  if (UISystem* existing = world.GetSystem<UISystem>()) return *existing;
  return world.AddSystem(std::make_unique<UISystem>(world));
}

void UISystem::AddCanvas(Canvas& canvas) {
  // A canvas listed twice would be walked twice, doubling its draw items and hits.
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) {
    _canvases.push_back(&canvas);
  }
}

void UISystem::RemoveCanvas(Canvas& canvas) {
  auto it = std::find(_canvases.begin(), _canvases.end(), &canvas);
  if (it != _canvases.end()) _canvases.erase(it);
}

Vector2Int UISystem::Screen() const {
  return _world.GetInput().ScreenSize();
}

void UISystem::SortCanvases() {
  // Insertion sort: stable, in place, and the list is nearly always sorted already.
  for (size_t i = 1; i < _canvases.size(); ++i) {
    Canvas* c = _canvases[i];
    size_t j = i;
    // The strict comparison leaves canvases of equal order in their current sequence. With orders
    // 0, 2, 1 the last moves past 2 and stops at 0.
    for (; j > 0 && _canvases[j - 1]->SortingOrder() > c->SortingOrder(); --j) {
      _canvases[j] = _canvases[j - 1];
    }
    _canvases[j] = c;
  }
}

template <typename Visit>
void UISystem::Walk(Visit&& visit) {
  SortCanvases();
  Vector2Int screen = Screen();
  for (Canvas* canvas : _canvases) {
    ElementState root;
    root.canvas = canvas;
    root.rect = canvas->CanvasRect(screen);
    root.scale = canvas->ScaleFactor(screen);
    WalkElement(canvas->GetGameObject(), root, true, visit);
  }
}

void UISystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  Walk([&](Graphic& graphic, const ElementState& state) {
    if (!graphic.raycastTarget || !state.blocksRaycasts) return;
    // The walk works in canvas units, so the rectangle is scaled to pixels to match the point.
    if (!state.rect.Scaled(state.scale).Contains(screenPoint)) return;
    results.push_back({&graphic, &graphic.GetGameObject(), state.canvas, state.interactable});
  });
  // The walk runs from bottom to top; InteractableAt relies on the reversed order when it takes
  // the first hit.
  std::reverse(results.begin(), results.end());
}

bool UISystem::IsPointOverUI(Vector2 screenPoint) {
  RaycastAll(screenPoint, _hits);
  return !_hits.empty();
}

void UISystem::UpdateLayout() {
  // The visitor does nothing because Enter already stores the rectangles during the walk.
  Walk([](Graphic&, const ElementState&) {});
}

Selectable* UISystem::InteractableAt(Vector2 screenPoint) {
  RaycastAll(screenPoint, _hits);
  if (_hits.empty()) return nullptr;
  // Only the topmost hit counts: a raycast target with no selectable on it or above it in the
  // hierarchy still blocks whatever lies beneath.
  const RaycastResult& top = _hits.front();
  Selectable* selectable = top.gameObject->GetComponentInParent<Selectable>();
  if (!selectable || !selectable->IsActiveAndEnabled() || !selectable->Interactable() ||
      !top.groupsInteractable) {
    return nullptr;
  }
  return selectable;
}

void UISystem::ProcessInput(const Input& input) {
  Vector2 point = input.PointerPosition();
  if (input.PointerPressedThisFrame()) {
    Selectable* target = InteractableAt(point);
    // Stored even when null, so a press on empty space drops an earlier hold. Drags start on a
    // later call, as this one returns after the press.
    _pressed = target;
    if (target) target->PointerDown(point);
    return;
  }
  Selectable* pressed = _pressed.Get();
  if (!pressed) return;
  // A selectable that is disabled while held is let go without PointerUp, so its release hook does
  // not run.
  if (!pressed->IsActiveAndEnabled() || !pressed->Interactable()) {
    _pressed = nullptr;
    return;
  }
  if (input.PointerHeld()) {
    pressed->PointerDrag(point);
  } else {
    _pressed = nullptr;
    // The hit test runs again at the release point, so another raycast target now covering the
    // selectable makes releasedOver false.
    pressed->PointerUp(point, InteractableAt(point) == pressed);
  }
}

const DrawList& UISystem::BuildDrawList() {
  // Emptied and refilled in place, so a reference returned earlier shows the new items.
  _drawList.Clear();
  Walk([&](Graphic& graphic, const ElementState& state) {
    graphic.AppendDrawItems(state.rect.Scaled(state.scale), state.scale, state.alpha, _drawList);
  });
  return _drawList;
}

void UISystem::DrawScreen(ScreenPainter& painter) {
  PaintDrawList(BuildDrawList(), painter, Font::Default());
}

}  // namespace engine::ui
