/*
 * Collects what the enabled components want drawn into one draw list each frame and passes it to
 * the backend. Components add and remove themselves, and the lists hold plain pointers, so each
 * must be removed before it is destroyed. Render calls BuildDrawList, which culls and sorts the
 * meshes, adds blob shadows and lets the sprite sources emit, all through the main camera; the
 * screen drawers then run whether or not there is a camera. The list and its batches are members
 * that are cleared and refilled, so a returned list holds only until the next build.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// The six planes of a camera's view volume, read off its view-projection matrix; each keeps its
// inside where a x + b y + c z + d >= 0.
class ViewFrustum {
 public:
  explicit ViewFrustum(const Matrix4& viewProjection) {
    auto row = [&](int r) {
      return std::array<float, 4>{viewProjection.At(r, 0), viewProjection.At(r, 1),
                                  viewProjection.At(r, 2), viewProjection.At(r, 3)};
    };
    const std::array<float, 4> w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
      const std::array<float, 4> a = row(axis);
      for (size_t side = 0; side < 2; ++side) {
        std::array<float, 4>& plane = _planes[static_cast<size_t>(axis) * 2 + side];
        const float sign = side == 0 ? 1.0f : -1.0f;
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z, which gives
        // the planes w + x >= 0 and w - x >= 0. For axis 1, side 1 this fills plane 3 with w - y.
        for (size_t k = 0; k < 4; ++k) plane[k] = w[k] + sign * a[k];
        const float length =
            std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // Unit normals make the plane test a distance in world units, which MayShow compares with
        // a radius. A zero normal is left as it is, to avoid dividing by zero.
        if (length > 0.0f) {
          for (float& value : plane) value /= length;
        }
      }
    }
  }

  // False only when the mesh, placed by `model`, lies wholly outside one plane.
  bool MayShow(const Matrix4& model, const MeshBounds& bounds) const {
    const Vector3 c = model.MultiplyPoint3x4(bounds.centre);
    float scale = 0.0f;
    for (int column = 0; column < 3; ++column) {
      Vector3 axis{model.At(0, column), model.At(1, column), model.At(2, column)};
      // The longest column is the largest scale: with scale (1, 3, 2) a radius of 1 becomes 3. A
      // smaller factor would cull stretched meshes that still reach into view.
      scale = std::max(scale, axis.Magnitude());
    }
    const float radius = bounds.radius * scale;
    for (const std::array<float, 4>& p : _planes) {
      // With radius 3, a centre 5 outside a plane is culled and one 2 outside is kept.
      if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    }
    return true;
  }

 private:
  std::array<std::array<float, 4>, 6> _planes{};
};

template <typename T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  // Erasing keeps the order of the rest, which decides the main camera and ties between sprite
  // sources. An item that is not in the list is ignored.
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

constexpr int kShadowSegments = 16;

}  // namespace

RenderSystem::RenderSystem(World& world, std::unique_ptr<RenderBackend> backend)
    : _world(world), _backend(std::move(backend)) {}

RenderSystem* RenderSystem::Find(World& world) {
  return world.GetSystem<RenderSystem>();
}

void RenderSystem::Remove(Camera* camera) {
  // When the first camera goes, the one enabled next after it becomes the main camera.
  RemoveFrom(_cameras, camera);
}
void RenderSystem::Remove(MeshRenderer* renderer) {
  RemoveFrom(_meshRenderers, renderer);
}
void RenderSystem::Remove(WorldSpriteSource* source) {
  RemoveFrom(_spriteSources, source);
}

void RenderSystem::Add(ScreenDrawer* drawer, int order) {
  // upper_bound lands after equal orders, so ties draw in the order added: adding 5 to 0, 5, 8
  // puts it third. The order is fixed here; changing it takes a Remove and another Add.
  auto at = std::upper_bound(_screenDrawers.begin(), _screenDrawers.end(), order,
                             [](int o, const OrderedDrawer& d) { return o < d.order; });
  _screenDrawers.insert(at, {drawer, order});
}

void RenderSystem::Remove(ScreenDrawer* drawer) {
  auto it = std::find_if(_screenDrawers.begin(), _screenDrawers.end(),
                         [&](const OrderedDrawer& d) { return d.drawer == drawer; });
  if (it != _screenDrawers.end()) _screenDrawers.erase(it);
}

void RenderSystem::CollectShadow(const MeshRenderer& renderer) {
  Vector3 p = renderer.GetTransform().Position();
  float r = renderer.blobShadowRadius;
  // Just above the ground so the disc does not fight the road for depth.
  Vector3 centre{p.x, _settings.shadowGroundHeight + 0.02f, p.z};
  Color dark = _settings.shadowColor;
  // The same colour with zero alpha, so that the fan of 16 triangles fades out towards its rim
  // without changing hue.
  Color edge{dark.r, dark.g, dark.b, 0.0f};
  SpriteVertex middle = SpriteVertex::Make(centre, {0, 0}, dark);
  for (int i = 0; i < kShadowSegments; ++i) {
    float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / kShadowSegments;
    float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / kShadowSegments;
    _list.shadows.AddTriangle(
        nullptr, middle,
        SpriteVertex::Make(centre + Vector3{std::cos(a0) * r, 0, std::sin(a0) * r}, {0, 0}, edge),
        SpriteVertex::Make(centre + Vector3{std::cos(a1) * r, 0, std::sin(a1) * r}, {0, 0}, edge));
  }
}

void RenderSystem::CollectMeshes(const CameraView& camera) {
  const ViewFrustum frustum(camera.viewProjection);
  for (const MeshRenderer* renderer : _meshRenderers) {
    if (!renderer->mesh) continue;
    const Mesh& mesh = *renderer->mesh;
    const Matrix4& model = renderer->GetTransform().LocalToWorldMatrix();
    Vector3 position{model.At(0, 3), model.At(1, 3), model.At(2, 3)};
    // Distance along the view direction, not straight to the camera; it is negative behind the
    // camera.
    float depth = Vector3::Dot(position - camera.position, camera.forward);
    float weight = renderer->GetBlendShapeWeight(0) / 100.0f;
    // A mesh wholly outside the view is not drawn (its blob shadow may still show).
    const bool seen = frustum.MayShow(model, mesh.Bounds());
    bool drawn = false;
    for (size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
      const Material* material = renderer->DrawnMaterial(slot);
      if (!material) continue;
      // Set before the culling test, so an object out of view still casts its shadow, while one
      // with no material in any slot casts none.
      drawn = true;
      if (!seen) continue;
      SubMesh part = mesh.Slot(slot);
      MeshDraw draw{&mesh, material, part.firstIndex, part.indexCount, model, weight, depth};
      (material->transparent ? _list.transparent : _list.opaque).push_back(draw);
    }
    if (drawn && renderer->blobShadowRadius > 0.0f) CollectShadow(*renderer);
  }
  // Far to near, so that nearer glass covers farther glass.
  std::sort(_list.transparent.begin(), _list.transparent.end(),
            [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
  // Grouping by mesh and material saves the backend state changes.
  std::sort(_list.opaque.begin(), _list.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
    // Compares addresses, so the order has no meaning beyond grouping and can differ between runs.
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.material < b.material;
  });
}

// Insertion sort: stable, in place, and one pass over a list that is already in order.
void RenderSystem::SortSpriteSources() {
  for (size_t i = 1; i < _spriteSources.size(); ++i) {
    WorldSpriteSource* source = _spriteSources[i];
    int order = source->SortingOrder();
    size_t j = i;
    // The strict comparison leaves equal orders in place. Orders are asked for again on each
    // build, so a source may change its own at any time.
    for (; j > 0 && _spriteSources[j - 1]->SortingOrder() > order; --j) {
      _spriteSources[j] = _spriteSources[j - 1];
    }
    _spriteSources[j] = source;
  }
}

const DrawList& RenderSystem::BuildDrawList() {
  _list.Clear();
  _list.settings = _settings;
  _list.screenSize = _world.GetInput().ScreenSize();
  // Has to come before the drawers run, as they place things by this size. The painter writes into
  // _list.screen, which Clear has just emptied.
  _screenPainter.SetScreenSize(
      {static_cast<float>(_list.screenSize.x), static_cast<float>(_list.screenSize.y)});
  if (Camera* camera = MainCamera()) {
    _list.hasCamera = true;
    _list.camera = camera->View();
    CollectMeshes(_list.camera);
    SortSpriteSources();
    // Walks the member list itself, so a source must not add or remove sources while it emits.
    for (WorldSpriteSource* source : _spriteSources) source->EmitSprites(_list.world, _list.camera);
  }
  for (const OrderedDrawer& d : _screenDrawers) d.drawer->DrawScreen(_screenPainter);
  return _list;
}

void RenderSystem::Render() {
  if (!_backend) return;
  _backend->Draw(BuildDrawList());
  if (_captureRequested) {
    // Cleared first, so one request gives one read. Without a backend the request stays pending.
    _captureRequested = false;
    _backend->ReadPixels(_captured);
  }
}

}  // namespace engine
