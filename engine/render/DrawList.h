#pragma once
// One frame's drawing, as the render system hands it to a backend: the camera, the meshes
// (opaque, then transparent from far to near), blob shadows, world-space sprites (particles,
// trails, lines, text) and the screen pass.
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

struct CameraView {
  Matrix4 view;
  Matrix4 projection;
  Matrix4 viewProjection;
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
  Color background;
};

struct MeshDraw {
  const Mesh* mesh;
  const Material* material;
  uint32_t firstIndex;  // the material slot's run of the mesh's indices
  uint32_t indexCount;
  Matrix4 model;
  float blendWeight;  // 0..1
  float depth;        // distance along the camera's forward, for sorting
};

struct DrawList {
  bool hasCamera = false;
  CameraView camera;
  RenderSettings settings;
  Vector2Int screenSize;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
  SpriteBatch shadows;
  SpriteBatch world;
  SpriteBatch screen;

  void Clear();
};

}  // namespace engine
