#pragma once
// The renderer's part of the frame loop. In the render phase (after late ticks) it collects the
// enabled cameras, mesh renderers, sprite sources and screen drawers into a draw list and hands
// it to the backend. Without a backend (headless) it draws nothing, but the components still
// register, so the game runs the same.
//
// Add it to the world before the first scene loads: components find it when they are enabled.
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSources.h"
#include "engine/render/ScreenPainter.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class Camera;
class MeshRenderer;
class World;

class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world, std::unique_ptr<RenderBackend> backend = nullptr);

  // The world's render system, or null.
  static RenderSystem* Find(World& world);

  RenderSettings& Settings() { return _settings; }
  RenderBackend* Backend() const { return _backend.get(); }
  // The first enabled camera, which the frame is drawn through.
  Camera* MainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }

  void Render() override;
  // Fills the draw list as Render would, without drawing it.
  const DrawList& BuildDrawList();

  // The next Render also reads the frame back into CapturedImage().
  void RequestCapture() { _captureRequested = true; }
  const Image& CapturedImage() const { return _captured; }

  void Add(Camera* camera) { _cameras.push_back(camera); }
  void Remove(Camera* camera);
  void Add(MeshRenderer* renderer) { _meshRenderers.push_back(renderer); }
  void Remove(MeshRenderer* renderer);
  void Add(WorldSpriteSource* source) { _spriteSources.push_back(source); }
  void Remove(WorldSpriteSource* source);
  void Add(ScreenDrawer* drawer, int order);
  void Remove(ScreenDrawer* drawer);

 private:
  struct OrderedDrawer {
    ScreenDrawer* drawer;
    int order;
  };
  void CollectMeshes(const CameraView& camera);
  void CollectShadow(const MeshRenderer& renderer);
  void SortSpriteSources();

  World& _world;
  std::unique_ptr<RenderBackend> _backend;
  RenderSettings _settings;
  DrawList _list;
  ScreenPainter _screenPainter{_list.screen};
  std::vector<Camera*> _cameras;
  std::vector<MeshRenderer*> _meshRenderers;
  std::vector<WorldSpriteSource*> _spriteSources;
  std::vector<OrderedDrawer> _screenDrawers;
  bool _captureRequested = false;
  Image _captured;
};

}  // namespace engine
