#pragma once
// The forward renderer on OpenGL ES 3.0 (and so WebGL 2): lit meshes with fog, blob shadows,
// transparent meshes far to near, world sprites, then the screen pass. Consecutive draws of one
// mesh part whose materials differ at most in colour are one instanced draw. It draws into the
// platform's framebuffer; the platform's GL context must be current.
#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Mesh;
class Texture;

class GlRenderer final : public RenderBackend {
 public:
  // Null (and `error` set) when the shaders do not build on this context.
  static std::unique_ptr<GlRenderer> Create(const Platform& platform, std::string* error);
  ~GlRenderer() override;

  void Draw(const DrawList& list) override;
  bool ReadPixels(Image& out) override;

 private:
  GlRenderer(const Platform& platform, std::unique_ptr<GlProgram> lit,
             std::unique_ptr<GlProgram> sprite);
  static void Release(const GpuResource& resource);
  void BindMesh(const Mesh& mesh);
  void BindTexture(const Texture& texture);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list);
  void DrawSprites(const SpriteBatch& batch, const Matrix4& viewProjection, bool fog,
                   const DrawList& list);

  const Platform& _platform;
  uint32_t _id;
  std::unique_ptr<GlProgram> _lit;
  std::unique_ptr<GlProgram> _sprite;
  GLuint _spriteVao = 0;
  GLuint _spriteVbo = 0;
  size_t _spriteCapacity = 0;
  GLuint _instanceVbo = 0;
  size_t _instanceCapacity = 0;
  std::vector<float> _instances;  // this pass's instance data, kept to spare allocations
  struct {
    GLint viewProjection, emission, lit, lightDirection, lightColor, ambient, cameraPosition,
        fogColor, fogRange;
  } _litUniforms;
  struct {
    GLint viewProjection, texture, cameraPosition, fogColor, fogRange;
  } _spriteUniforms;
};

}  // namespace engine
