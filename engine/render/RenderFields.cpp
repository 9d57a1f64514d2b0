#include "engine/render/RenderFields.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextureFiles.h"

namespace engine {

namespace {

constexpr int kMinSegments = 3;
constexpr int kMaxSegments = 256;
constexpr float kLargest = 1e4f;

void CheckSegments(int segments) {
  if (segments < kMinSegments || segments > kMaxSegments) {
    throw FieldError("segments", "must be between " + std::to_string(kMinSegments) + " and " +
                                     std::to_string(kMaxSegments) + ", got " +
                                     std::to_string(segments));
  }
}

struct BoxParams {
  Vector3 size = Vector3::One();
  template <typename V>
  void Fields(V& v) {
    v("size", size);
  }
};

struct PlaneParams {
  Vector2 size{1, 1};  // width along x, depth along z
  template <typename V>
  void Fields(V& v) {
    v("size", size);
  }
};

// Spheres, cylinders, capsules and cones.
struct RoundParams {
  float radius = 0.5f;
  float height = 1.0f;
  int segments = 24;
  template <typename V>
  void Fields(V& v) {
    v("radius", radius);
    v("height", height);
    v("segments", segments);
  }
  void Check() const {
    detail::CheckRange("radius", radius, 0.0f, kLargest);
    detail::CheckRange("height", height, 0.0f, kLargest);
    CheckSegments(segments);
  }
};

struct TorusParams {
  float radius = 0.5f;
  float tubeRadius = 0.15f;
  int segments = 32;
  template <typename V>
  void Fields(V& v) {
    v("radius", radius);
    v("tubeRadius", tubeRadius);
    v("segments", segments);
  }
};

void CheckSize(const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    detail::CheckRange("size[" + std::to_string(i) + "]", values[i], 0.0f, kLargest);
  }
}

std::shared_ptr<Mesh> BuildBox(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<BoxParams>(spec, context);
  const float size[] = {p.size.x, p.size.y, p.size.z};
  CheckSize(size, 3);
  return Primitives::Box(p.size);
}

std::shared_ptr<Mesh> BuildPlane(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<PlaneParams>(spec, context);
  const float size[] = {p.size.x, p.size.y};
  CheckSize(size, 2);
  return Primitives::Plane(p.size.x, p.size.y);
}

template <std::shared_ptr<Mesh> (*Build)(float, float, int)>
std::shared_ptr<Mesh> BuildRound(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<RoundParams>(spec, context);
  p.Check();
  return Build(p.radius, p.height, p.segments);
}

std::shared_ptr<Mesh> Sphere(float radius, float, int segments) {
  return Primitives::Sphere(radius, segments);
}

std::shared_ptr<Mesh> BuildTorus(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<TorusParams>(spec, context);
  detail::CheckRange("radius", p.radius, 0.0f, kLargest);
  detail::CheckRange("tubeRadius", p.tubeRadius, 0.0f, kLargest);
  CheckSegments(p.segments);
  return Primitives::Torus(p.radius, p.tubeRadius, p.segments);
}

struct ExtrusionParams {
  std::vector<Vector2> profile;
  float length = 1.0f;
  int rows = 1;
  bool closed = false;
  template <typename V>
  void Fields(V& v) {
    v("profile", profile);
    v("length", length);
    v("rows", rows);
    v("closed", closed);
  }
};

std::shared_ptr<Mesh> BuildExtrusion(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<ExtrusionParams>(spec, context);
  if (p.profile.size() < 2) throw FieldError("profile", "needs at least two points");
  detail::CheckRange("length", p.length, 0.0f, kLargest);
  if (p.rows < 1 || p.rows > kMaxSegments) throw FieldError("rows", "must be between 1 and 256");
  return MeshBuilders::ExtrudeProfile(p.profile, p.length, p.rows, p.closed);
}

struct TapeRollParams {
  float radius = 0.5f;
  float coreRadius = 0.3f;
  float width = 0.4f;
  int segments = 24;
  float thickness = 0.02f;
  template <typename V>
  void Fields(V& v) {
    v("radius", radius);
    v("coreRadius", coreRadius);
    v("width", width);
    v("segments", segments);
    v("thickness", thickness);
  }
};

std::shared_ptr<Mesh> BuildTapeRoll(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<TapeRollParams>(spec, context);
  detail::CheckRange("radius", p.radius, 0.0f, kLargest);
  detail::CheckRange("coreRadius", p.coreRadius, 0.0f, p.radius);
  detail::CheckRange("width", p.width, 0.0f, kLargest);
  detail::CheckRange("thickness", p.thickness, 0.0f, kLargest);
  CheckSegments(p.segments);
  return MeshBuilders::TapeRoll(p.radius, p.coreRadius, p.width, p.segments, p.thickness);
}

struct RunnerPartParams {
  std::string part;
  float height = 1.8f;
  template <typename V>
  void Fields(V& v) {
    v("part", part);
    v("height", height);
  }
};

std::shared_ptr<Mesh> BuildRunnerPart(const Json& spec, FieldContext& context) {
  auto p = ReadMeshParams<RunnerPartParams>(spec, context);
  detail::CheckRange("height", p.height, 0.0f, kLargest);
  auto mesh = MeshBuilders::RunnerPart(p.part, p.height);
  if (!mesh)
    throw FieldError("part", "unknown part '" + p.part + "' (known: Arm, Head, Leg, Torso)");
  return mesh;
}

std::map<std::string, MeshRecipe, std::less<>>& Recipes() {
  static std::map<std::string, MeshRecipe, std::less<>> recipes{
      {"Box", BuildBox},
      {"Plane", BuildPlane},
      {"Sphere", BuildRound<Sphere>},
      {"Cylinder", BuildRound<Primitives::Cylinder>},
      {"Capsule", BuildRound<Primitives::Capsule>},
      {"Cone", BuildRound<Primitives::Cone>},
      {"Torus", BuildTorus},
      {"Extrusion", BuildExtrusion},
      {"TapeRoll", BuildTapeRoll},
      {"RunnerPart", BuildRunnerPart},
  };
  return recipes;
}

// Authored meshes live for the process: few distinct ones exist, and sharing them is what lets
// renderers batch.
struct MeshCache {
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> bySpec;
  std::unordered_map<const Mesh*, Json> specs;
};

MeshCache& Cache() {
  static MeshCache cache;
  return cache;
}

struct TextureCache {
  std::unordered_map<std::string, std::shared_ptr<const Texture>> byKey;
  std::unordered_map<const Texture*, Json> specs;
};

TextureCache& Textures() {
  static TextureCache cache;
  return cache;
}

std::string KnownNames() {
  std::string names;
  for (const auto& [name, recipe] : Recipes()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

bool RegisterMeshShape(std::string name, MeshRecipe recipe) {
  return Recipes().emplace(std::move(name), recipe).second;
}

std::shared_ptr<const Mesh> MeshFromSpec(const Json& spec, FieldContext& context) {
  if (!spec.is_object()) {
    detail::ThrowFieldError("expected {\"primitive\": name, ...}, got " + detail::Describe(spec));
  }
  const char* key = spec.contains("builder") ? "builder" : "primitive";
  if (!spec.contains(key) || !spec[key].is_string() ||
      (spec.contains("builder") && spec.contains("primitive"))) {
    detail::ThrowFieldError("a mesh names one \"primitive\" or one \"builder\"");
  }
  MeshCache& cache = Cache();
  std::string text = spec.dump();
  if (auto it = cache.bySpec.find(text); it != cache.bySpec.end()) return it->second;
  const std::string& name = spec[key].get_ref<const std::string&>();
  auto recipe = Recipes().find(name);
  if (recipe == Recipes().end()) {
    detail::ThrowFieldError("unknown mesh '" + name + "' (known: " + KnownNames() + ")");
  }
  std::shared_ptr<const Mesh> mesh = recipe->second(spec, context);
  cache.specs.emplace(mesh.get(), spec);
  cache.bySpec.emplace(std::move(text), mesh);
  return mesh;
}

std::shared_ptr<const Texture> TextureFromSpec(const Json& spec, FieldContext& context) {
  bool named = spec.is_object() && spec.contains("procedural") && spec["procedural"].is_string();
  if (!named && !spec.is_string()) {
    detail::ThrowFieldError("expected a PNG path or {\"procedural\": name, ...}, got " +
                            detail::Describe(spec));
  }
  if (!named && !context.assets) detail::ThrowFieldError("texture files cannot be read here");
  TextureCache& cache = Textures();
  std::string key = named ? spec.dump() : context.assets->Folder() + "\n" + spec.get<std::string>();
  if (auto it = cache.byKey.find(key); it != cache.byKey.end()) return it->second;
  std::shared_ptr<const Texture> texture;
  if (named) {
    texture = ProceduralTexture(spec, context);
  } else {
    const std::string& path = spec.get_ref<const std::string&>();
    std::string bytes;
    try {
      bytes = context.assets->ReadFileOrThrow(path);
    } catch (const AssetError& e) {
      detail::ThrowFieldError(e.what());
    }
    std::string problem;
    texture = DecodePng(bytes, &problem);
    if (!texture) detail::ThrowFieldError(path + ": " + problem);
  }
  cache.specs.emplace(texture.get(), spec);
  cache.byKey.emplace(std::move(key), texture);
  return texture;
}

namespace detail {

Json TextureSpecOf(const Texture* texture) {
  if (!texture) return nullptr;
  auto it = Textures().specs.find(texture);
  return it == Textures().specs.end() ? Json() : it->second;
}

Json MeshSpecOf(const Mesh* mesh) {
  if (!mesh) return nullptr;
  auto it = Cache().specs.find(mesh);
  return it == Cache().specs.end() ? Json() : it->second;
}

void CheckRange(std::string_view field, float value, float min, float max) {
  if (value >= min && value <= max) return;
  auto text = [](float x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(x));
    return std::string(buffer);
  };
  throw FieldError(std::string(field),
                   "must be between " + text(min) + " and " + text(max) + ", got " + text(value));
}

}  // namespace detail

}  // namespace engine
