// Building (and submitting) one frame's draw list of 2,000 objects through the GL renderer on the
// off-screen backend; allocations per frame must be zero once running.
#include <benchmark/benchmark.h>

#include "DrawListLoop.h"
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

constexpr int kObjects = 2000;

void BM_DrawList(benchmark::State& state) {
  std::string error;
  auto platform = engine::EglOffscreenPlatform::Create({540, 960}, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::World world;
  world.GetInput().SetScreenSize(platform->ScreenSize());
  auto& render = world.AddSystem(
      std::make_unique<engine::RenderSystem>(world, engine::GlRenderer::Create(*platform, &error)));
  std::shared_ptr<engine::Mesh> meshes[] = {engine::Primitives::Box(), engine::Primitives::Sphere(),
                                            engine::Primitives::Torus()};
  std::shared_ptr<engine::Material> materials[4];
  for (int i = 0; i < 4; ++i) {
    materials[i] = std::make_shared<engine::Material>();
    materials[i]->color = {0.2f * static_cast<float>(i), 0.5f, 0.8f, i == 3 ? 0.5f : 1.0f};
    materials[i]->transparent = i == 3;
  }
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* o = world.CreateObject("o");
    o->GetTransform().SetPosition(
        {static_cast<float>(i % 10) - 5.0f, 0, static_cast<float>(i / 10)});
    auto* r = o->AddComponent<engine::MeshRenderer>(meshes[i % 3], materials[i % 4]);
    r->blobShadowRadius = i % 5 == 0 ? 0.5f : 0.0f;
  }
  engine::GameObject* camera = world.CreateObject("Camera");
  camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetPositionAndRotation({0, 6, -8}, engine::Quaternion::Euler(25, 0, 0));
  for (int i = 0; i < 3; ++i) render.Render();  // uploads and buffers reach their size

  bench::MeasureDrawList(state, render, [] {});
}

}  // namespace

// Argument 1: built and drawn by the GL renderer (software GL here, so the drawing is CPU time
// too); 0: built only, the engine's own share.
BENCHMARK(BM_DrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
