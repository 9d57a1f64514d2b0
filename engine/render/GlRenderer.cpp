/*
 * Draws a DrawList with two programs, one for instanced meshes and one for sprites. Draw sets the
 * GL state for each pass and calls DrawMeshes and DrawSprites, which upload their vertex or
 * instance data and then bind what each run needs. BindMesh and BindTexture create GPU copies on
 * first use and refresh them when the resource's version changes, keeping the GL names in the
 * resource itself. Those names are tagged with the renderer's id, which Release compares with
 * g_liveRendererId before it deletes them.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's form
}

// The kind tells Release how to read gpuNames: a mesh keeps its vertex array, vertex buffer and
// index buffer there in that order, a texture just its one name.
constexpr uint32_t kMeshKind = 1;
constexpr uint32_t kTextureKind = 2;
// Fog that never starts: for unfogged materials and the screen pass.
constexpr float kNoFogStart = 1e30f;

// Lighting and the distance that fog reads are worked out per vertex: the game's meshes are
// faceted (one normal per face), so a face lights the same as per pixel, and a fragment only
// blends its colour into the fog (a software rasteriser shades a phone's screen in time). Each
// instance brings its model matrix, normal matrix, blend weight and its material's colour, so
// draws of one mesh whose materials differ only in colour share one instanced draw.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aBlendPosition;
layout(location = 3) in vec3 aBlendNormal;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in float aBlendWeight;
layout(location = 12) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEmission;
uniform float uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 world = aModel * vec4(mix(aPosition, aBlendPosition, aBlendWeight), 1.0);
  vec3 normal = normalize(aNormalMatrix * mix(aNormal, aBlendNormal, aBlendWeight));
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vec3 lit = aColor.rgb * (uAmbient + uLightColor * diffuse);
  vColor = vec4(mix(aColor.rgb, lit, uLit) + uEmission, aColor.a);
  vDistance = length(world.xyz - uCameraPosition);
  gl_Position = uViewProjection * world;
}
)";

// Fog grows linearly between the two ends of uFogRange: with a range of 20 to 120, a fragment at
// distance 70 is half fog. Alpha is left alone, so fog does not make a transparent mesh more
// solid.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in float vDistance;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

// Sprite positions arrive already in the space that uViewProjection maps from, world or screen, so
// there is no model matrix.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
  vUv = aUv;
  vColor = aColor;
  vDistance = length(aPosition - uCameraPosition);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The vertex colour multiplies the texel, alpha included, so white texels take the tint exactly.
// Fog then replaces colour but not coverage.
const char* const kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// Attribute locations of the per-instance data (after the mesh's four), and its layout: the
// model matrix's four columns, the normal matrix's three, the blend weight, the colour.
constexpr GLuint kModelAttribute = 4;
// A matrix attribute takes one location per column, so the model matrix fills 4 to 7 and the
// normal matrix 8 to 10. These numbers must match the layout qualifiers in kLitVertex.
constexpr GLuint kNormalAttribute = 8;
constexpr GLuint kBlendAttribute = 11;
constexpr GLuint kColorAttribute = 12;
// Offsets count floats, not bytes: 16 for the model matrix, then 9, 1 and 4 more make the 30 of
// kInstanceFloats. DrawMeshes writes and describes the data by these same constants, so a new
// field has to change them together.
constexpr size_t kNormalOffset = 16;
constexpr size_t kBlendOffset = 25;
constexpr size_t kColorOffset = 26;
constexpr size_t kInstanceFloats = 30;

// Materials that draw alike but for their colour.
bool SameButColor(const Material& a, const Material& b) {
  // A field added to Material that reaches the shader as a uniform has to be compared here too, or
  // draws that differ in it would be merged and share the first one's value.
  return a.emission.r == b.emission.r && a.emission.g == b.emission.g &&
         a.emission.b == b.emission.b && a.lit == b.lit && a.fogged == b.fogged;
}

// Ids start at 1, so 0 can mean that no renderer is live. A new id per renderer keeps names made
// by an earlier one from being taken for its own.
uint32_t g_nextRendererId = 1;
uint32_t g_liveRendererId = 0;

void SetFog(GLint color, GLint range, const RenderSettings& s, bool fogged) {
  glUniform3f(color, s.fogColor.r, s.fogColor.g, s.fogColor.b);
  if (fogged && s.fog) {
    // The end is pushed past the start because the shader divides by their difference: a start and
    // end of 10 become 10 and 10.001, a sharp edge instead of a division by zero.
    glUniform2f(range, s.fogStart, std::max(s.fogEnd, s.fogStart + 1e-3f));
  } else {
    // With this range the shader's fraction comes out near -1 for ordinary distances, which clamps
    // to no fog, so the shader needs no switch.
    glUniform2f(range, kNoFogStart, kNoFogStart * 2.0f);
  }
}

// The inverse transpose of the model's 3x3 part, up to scale (the shader normalises): its
// columns are the cross products of the model's columns.
void NormalMatrix(const Matrix4& m, float out[9]) {
  Vector3 c0{m.At(0, 0), m.At(1, 0), m.At(2, 0)};
  Vector3 c1{m.At(0, 1), m.At(1, 1), m.At(2, 1)};
  Vector3 c2{m.At(0, 2), m.At(1, 2), m.At(2, 2)};
  Vector3 n[3] = {Vector3::Cross(c1, c2), Vector3::Cross(c2, c0), Vector3::Cross(c0, c1)};
  // The dot product is the determinant, negative for a mirroring model, where the cross products
  // point the wrong way. For a scale of (-1, 1, 1) they are (1, 0, 0), (0, -1, 0) and (0, 0, -1);
  // the sign turns them into (-1, 0, 0), (0, 1, 0) and (0, 0, 1).
  float sign = Vector3::Dot(c0, n[0]) < 0.0f ? -1.0f : 1.0f;
  for (int c = 0; c < 3; ++c) {
    out[c * 3 + 0] = n[c].x * sign;
    out[c * 3 + 1] = n[c].y * sign;
    out[c * 3 + 2] = n[c].z * sign;
  }
}

}  // namespace

// Both programs are built before the renderer exists, so a failure returns without touching the
// release hook, and a lit program already built is freed by its unique_ptr.
std::unique_ptr<GlRenderer> GlRenderer::Create(const Platform& platform, std::string* error) {
  auto lit = std::make_unique<GlProgram>(kLitVertex, kLitFragment, error);
  if (!lit->Id()) return nullptr;
  auto sprite = std::make_unique<GlProgram>(kSpriteVertex, kSpriteFragment, error);
  if (!sprite->Id()) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(platform, std::move(lit), std::move(sprite)));
}

// Keeps a reference to the platform, which must outlive the renderer. The newest renderer becomes
// the live one and takes over the release hook.
GlRenderer::GlRenderer(const Platform& platform, std::unique_ptr<GlProgram> lit,
                       std::unique_ptr<GlProgram> sprite)
    : _platform(platform),
      _id(g_nextRendererId++),
      _lit(std::move(lit)),
      _sprite(std::move(sprite)) {
  g_liveRendererId = _id;
  GpuResource::SetReleaseHook(&GlRenderer::Release);
  GLuint p = _lit->Id();
  // Filled by position, so the order must follow the fields of the struct in the header. A uniform
  // the compiler dropped gives -1, which glUniform calls ignore.
  _litUniforms = {glGetUniformLocation(p, "uViewProjection"),
                  glGetUniformLocation(p, "uEmission"),
                  glGetUniformLocation(p, "uLit"),
                  glGetUniformLocation(p, "uLightDirection"),
                  glGetUniformLocation(p, "uLightColor"),
                  glGetUniformLocation(p, "uAmbient"),
                  glGetUniformLocation(p, "uCameraPosition"),
                  glGetUniformLocation(p, "uFogColor"),
                  glGetUniformLocation(p, "uFogRange")};
  GLuint s = _sprite->Id();
  _spriteUniforms = {glGetUniformLocation(s, "uViewProjection"),
                     glGetUniformLocation(s, "uTexture"),
                     glGetUniformLocation(s, "uCameraPosition"),
                     glGetUniformLocation(s, "uFogColor"), glGetUniformLocation(s, "uFogRange")};

  glGenVertexArrays(1, &_spriteVao);
  glGenBuffers(1, &_spriteVbo);
  // The vertex array records the layout together with the buffer bound at each
  // glVertexAttribPointer call, so _spriteVbo has to be bound first. Resizing that buffer later
  // keeps its name, so this setup is done once.
  glBindVertexArray(_spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, _spriteVbo);
  const GLsizei stride = sizeof(SpriteVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SpriteVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(SpriteVertex, u)));
  glEnableVertexAttribArray(2);
  // Four bytes read from r onwards, normalised so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(SpriteVertex, r)));
  glBindVertexArray(0);
  glGenBuffers(1, &_instanceVbo);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &_instanceVbo);
  glDeleteBuffers(1, &_spriteVbo);
  glDeleteVertexArrays(1, &_spriteVao);
  // GPU copies die with the context; resources that outlive this renderer upload again when a
  // new one draws them.
  if (g_liveRendererId == _id) {
    // Skipped when a newer renderer has taken over, so that its hook stays in place.
    g_liveRendererId = 0;
    GpuResource::SetReleaseHook(nullptr);
  }
}

void GlRenderer::Release(const GpuResource& r) {
  // Names made by another renderer are left alone: in the present context the same number may
  // belong to a different object.
  if (r.gpuOwner != g_liveRendererId) return;
  if (r.gpuKind == kMeshKind) {
    glDeleteVertexArrays(1, &r.gpuNames[0]);
    glDeleteBuffers(2, &r.gpuNames[1]);
  } else if (r.gpuKind == kTextureKind) {
    glDeleteTextures(1, &r.gpuNames[0]);
  }
}

// Leaves the mesh's vertex array bound. GL_ARRAY_BUFFER is the mesh's vertex buffer after an
// upload but unchanged otherwise, so callers must bind the buffer they need afterwards.
void GlRenderer::BindMesh(const Mesh& mesh) {
  if (mesh.gpuOwner != _id) {
    mesh.gpuOwner = _id;
    mesh.gpuKind = kMeshKind;
    // Forgets the version an earlier renderer uploaded, which says nothing about the buffers made
    // here.
    mesh.uploadedVersion = 0;
    glGenVertexArrays(1, &mesh.gpuNames[0]);
    glGenBuffers(2, &mesh.gpuNames[1]);
    glBindVertexArray(mesh.gpuNames[0]);
    // Attributes 4 to 12 advance once per instance instead of once per vertex. Their pointers are
    // not set here, since they move with every run; DrawMeshes sets them before it draws.
    for (GLuint a = kModelAttribute; a <= kColorAttribute; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  glBindVertexArray(mesh.gpuNames[0]);
  if (mesh.uploadedVersion == mesh.Version()) return;
  mesh.uploadedVersion = mesh.Version();
  // Interleaved: position, normal, blend position, blend normal.
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * 12);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    // Without a blend shape a vertex is its own target, so the shader's mix gives the same result
    // for any weight.
    const MeshVertex& b = mesh.HasBlendShape() ? mesh.blendTarget[i] : v;
    for (Vector3 p : {v.position, v.normal, b.position, b.normal}) {
      data.push_back(p.x);
      data.push_back(p.y);
      data.push_back(p.z);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuNames[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // Each vertex is 12 floats, 48 bytes, with its four vectors at bytes 0, 12, 24 and 36.
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                          BufferOffset(size_t{a} * 3 * sizeof(float)));
  }
  // The index buffer binding is part of the vertex array's state, so it must be made while this
  // mesh's array is bound; later draws get it back with the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpuNames[2]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
}

// Binds to the active texture unit, which DrawSprites sets to 0 beforehand to match its sampler
// uniform.
void GlRenderer::BindTexture(const Texture& texture) {
  if (texture.gpuOwner != _id) {
    texture.gpuOwner = _id;
    texture.gpuKind = kTextureKind;
    texture.uploadedVersion = 0;
    glGenTextures(1, &texture.gpuNames[0]);
  }
  glBindTexture(GL_TEXTURE_2D, texture.gpuNames[0]);
  if (texture.uploadedVersion == texture.Version()) return;
  texture.uploadedVersion = texture.Version();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.Pixels().data());
  // Wrapping and filtering belong to the texture object, so they are set with an upload and not on
  // every bind.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (texture.Smooth()) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    // GL's default minifying filter reads mipmaps, and a texture without them would count as
    // incomplete, so a filter that needs none is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list) {
  if (draws.empty()) return;
  // Every draw's instance data in one upload; a run of draws of the same mesh part whose materials
  // differ at most in colour (the list keeps a mesh's draws together) is one instanced draw.
  _instances.resize(draws.size() * kInstanceFloats);
  for (size_t i = 0; i < draws.size(); ++i) {
    float* out = &_instances[i * kInstanceFloats];
    // The shader reads the matrix by columns, so the 16 floats go over in the order Matrix4 stores
    // them.
    std::copy(draws[i].model.m, draws[i].model.m + 16, out);
    NormalMatrix(draws[i].model, out + kNormalOffset);
    out[kBlendOffset] = draws[i].blendWeight;
    const Color& color = draws[i].material->color;
    out[kColorOffset + 0] = color.r;
    out[kColorOffset + 1] = color.g;
    out[kColorOffset + 2] = color.b;
    out[kColorOffset + 3] = color.a;
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
  size_t bytes = _instances.size() * sizeof(float);
  // Capacity is in bytes and doubles what is needed, so a slowly growing scene does not reallocate
  // every frame. The null data pointer only reserves room; the contents follow in glBufferSubData.
  if (bytes > _instanceCapacity) {
    _instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());

  const RenderSettings& s = list.settings;
  glUseProgram(_lit->Id());
  glUniformMatrix4fv(_litUniforms.viewProjection, 1, GL_FALSE, list.camera.viewProjection.m);
  glUniform3f(_litUniforms.lightDirection, s.lightDirection.x, s.lightDirection.y,
              s.lightDirection.z);
  glUniform3f(_litUniforms.lightColor, s.lightColor.r, s.lightColor.g, s.lightColor.b);
  glUniform3f(_litUniforms.ambient, s.ambientColor.r, s.ambientColor.g, s.ambientColor.b);
  glUniform3f(_litUniforms.cameraPosition, list.camera.position.x, list.camera.position.y,
              list.camera.position.z);
  // Starts empty on every call, so the first run sets the material uniforms and later runs repeat
  // that only when something other than colour changes.
  const Material* boundMaterial = nullptr;
  const GLsizei stride = kInstanceFloats * sizeof(float);
  for (size_t first = 0; first < draws.size();) {
    const MeshDraw& d = draws[first];
    size_t end = first + 1;
    // Only neighbours are merged, so the order of the list survives, as far-to-near blending
    // needs. Draws of meshes A, A, B, A become three calls with 2, 1 and 1 instances.
    while (end < draws.size() && draws[end].mesh == d.mesh &&
           draws[end].firstIndex == d.firstIndex && draws[end].indexCount == d.indexCount &&
           SameButColor(*draws[end].material, *d.material)) {
      ++end;
    }
    BindMesh(*d.mesh);
    // Needed after BindMesh, which may have left the mesh's own buffer bound; the pointers below
    // record whichever buffer is bound now.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // ES 3.0 has no base instance for a draw, so the attribute pointers are moved to the run's
    // first record instead. A run starting at draw 3 begins at byte 3 * 30 * 4 = 360, and its
    // normal matrix at 360 + 64 = 424.
    size_t base = first * kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < 4; ++c) {
      glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                            BufferOffset(base + size_t{c} * 4 * sizeof(float)));
    }
    for (GLuint c = 0; c < 3; ++c) {
      glVertexAttribPointer(kNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                            BufferOffset(base + (kNormalOffset + size_t{c} * 3) * sizeof(float)));
    }
    glVertexAttribPointer(kBlendAttribute, 1, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(base + kBlendOffset * sizeof(float)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(base + kColorOffset * sizeof(float)));
    if (!boundMaterial || !SameButColor(*d.material, *boundMaterial)) {
      const Material& m = *d.material;
      glUniform3f(_litUniforms.emission, m.emission.r, m.emission.g, m.emission.b);
      glUniform1f(_litUniforms.lit, m.lit ? 1.0f : 0.0f);
      SetFog(_litUniforms.fogColor, _litUniforms.fogRange, s, m.fogged);
      boundMaterial = d.material;
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(size_t{d.firstIndex} * sizeof(uint32_t)),
                            static_cast<GLsizei>(end - first));
    first = end;
  }
  glBindVertexArray(0);
}

// Uploads the whole batch once, then issues one draw per run in the batch's order, so later runs
// blend over earlier ones. With `fog` false the camera position has no visible effect.
void GlRenderer::DrawSprites(const SpriteBatch& batch, const Matrix4& viewProjection, bool fog,
                             const DrawList& list) {
  if (batch.Empty()) return;
  glUseProgram(_sprite->Id());
  glUniformMatrix4fv(_spriteUniforms.viewProjection, 1, GL_FALSE, viewProjection.m);
  glUniform1i(_spriteUniforms.texture, 0);
  glUniform3f(_spriteUniforms.cameraPosition, list.camera.position.x, list.camera.position.y,
              list.camera.position.z);
  SetFog(_spriteUniforms.fogColor, _spriteUniforms.fogRange, list.settings, fog);
  glBindVertexArray(_spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, _spriteVbo);
  const std::vector<SpriteVertex>& vertices = batch.Vertices();
  size_t bytes = vertices.size() * sizeof(SpriteVertex);
  if (bytes > _spriteCapacity) {
    _spriteCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_spriteCapacity), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  glActiveTexture(GL_TEXTURE0);
  for (const SpriteBatch::Run& run : batch.Runs()) {
    BindTexture(*run.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex),
                 static_cast<GLsizei>(run.vertexCount));
  }
  glBindVertexArray(0);
}

void GlRenderer::Draw(const DrawList& list) {
  Vector2Int size = _platform.FramebufferSize();
  glBindFramebuffer(GL_FRAMEBUFFER, _platform.Framebuffer());
  glViewport(0, 0, size.x, size.y);
  Color clear = list.hasCamera ? list.camera.background : list.settings.clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // The depth mask also governs glClear: with writes off, the depth buffer would keep the last
  // frame's values.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (list.hasCamera) {
    // Meshes are wound clockwise as the camera sees their fronts (the world is left-handed).
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawMeshes(list.opaque, list);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended passes still test against the opaque meshes' depth but write none, so one
    // transparent surface does not hide another drawn after it.
    glDepthMask(GL_FALSE);
    // Culling is off around sprites, so their triangles show whichever way they are wound, and on
    // again for the transparent meshes.
    glDisable(GL_CULL_FACE);
    DrawSprites(list.shadows, list.camera.viewProjection, true, list);
    glEnable(GL_CULL_FACE);
    DrawMeshes(list.transparent, list);
    glDisable(GL_CULL_FACE);
    DrawSprites(list.world, list.camera.viewProjection, true, list);
  }

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75. The state is set again here
  // because the camera branch may not have run.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Works in units of list.screenSize while the viewport uses the framebuffer's size, so the
  // screen pass stretches to fill it when the two differ.
  Matrix4 screen = Matrix4::Orthographic(0.0f, static_cast<float>(list.screenSize.x),
                                         static_cast<float>(list.screenSize.y), 0.0f, -1.0f, 1.0f);
  DrawSprites(list.screen, screen, false, list);
  glDepthMask(GL_TRUE);
}

bool GlRenderer::ReadPixels(Image& out) {
  Vector2Int size = _platform.FramebufferSize();
  if (size.x <= 0 || size.y <= 0) return false;
  out.width = size.x;
  out.height = size.y;
  out.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4u);
  glBindFramebuffer(GL_FRAMEBUFFER, _platform.Framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL reads bottom row first.
  const size_t row = static_cast<size_t>(size.x) * 4u;
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends towards the middle: with a height of 5, rows 0 and 4, then 1 and 3,
  // while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* top = &out.rgba[static_cast<size_t>(y) * row];
    uint8_t* bottom = &out.rgba[static_cast<size_t>(size.y - 1 - y) * row];
    std::copy(top, top + row, swap.data());
    std::copy(bottom, bottom + row, top);
    std::copy(swap.data(), swap.data() + row, bottom);
  }
  // A window's framebuffer may keep no alpha; a screenshot is opaque.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  // GL keeps an error until it is asked for, so one raised by an earlier call also makes this
  // false.
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
