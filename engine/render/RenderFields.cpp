/*
 * Turns authored JSON into shared meshes and textures, and finds the JSON again from a mesh or
 * texture pointer. A mesh request is keyed by its dumped text: a hit returns the cached mesh,
 * while a miss looks the name up in the recipe table, and the recipe reads the parameters, checks
 * them and builds. Textures follow the same path, with a PNG decoder or a procedural maker in
 * place of the recipe. A failure throws before anything is stored, so the next request for the
 * same bad value tries again and reports it again.
 */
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

// Fewer than three steps around the axis enclose no area.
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

void CheckSize(const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    // The index goes into the field name, so a negative y in a box is reported as "size[1]".
    detail::CheckRange("size[" + std::to_string(i) + "]", values[i], 0.0f, kLargest);
  }
}

// Each shape's parameters: their fields, what they must satisfy, and the mesh they build.
struct BoxParams {
  Vector3 size = Vector3::One();
  template <typename V>
  void Fields(V& v) {
    v("size", size);
  }
  void Check() const {
    const float values[] = {size.x, size.y, size.z};
    CheckSize(values, 3);
  }
  std::shared_ptr<Mesh> Build() const { return Primitives::Box(size); }
};

struct PlaneParams {
  Vector2 size{1, 1};  // width along x, depth along z
  template <typename V>
  void Fields(V& v) {
    v("size", size);
  }
  void Check() const {
    const float values[] = {size.x, size.y};
    CheckSize(values, 2);
  }
  std::shared_ptr<Mesh> Build() const { return Primitives::Plane(size.x, size.y); }
};

// Gives the sphere the three-argument signature that RoundParams takes. The unnamed height is
// still read and range-checked, but has no effect on the shape.
std::shared_ptr<Mesh> Sphere(float radius, float, int segments) {
  return Primitives::Sphere(radius, segments);
}

// Spheres, cylinders, capsules and cones.
template <std::shared_ptr<Mesh> (*Make)(float radius, float height, int segments)>
struct RoundParams {
  float radius = 0.5f;
  // Build passes all three values on, so these defaults apply and not those of the Primitives
  // functions: an authored capsule without a height is 1 high, not 2.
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
  std::shared_ptr<Mesh> Build() const { return Make(radius, height, segments); }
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
  void Check() const {
    detail::CheckRange("radius", radius, 0.0f, kLargest);
    detail::CheckRange("tubeRadius", tubeRadius, 0.0f, kLargest);
    CheckSegments(segments);
  }
  std::shared_ptr<Mesh> Build() const { return Primitives::Torus(radius, tubeRadius, segments); }
};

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
  void Check() const {
    if (profile.size() < 2) throw FieldError("profile", "needs at least two points");
    detail::CheckRange("length", length, 0.0f, kLargest);
    // The message spells out 256, so it has to change together with kMaxSegments.
    if (rows < 1 || rows > kMaxSegments) throw FieldError("rows", "must be between 1 and 256");
  }
  std::shared_ptr<Mesh> Build() const {
    return MeshBuilders::ExtrudeProfile(profile, length, rows, closed);
  }
};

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
  void Check() const {
    detail::CheckRange("radius", radius, 0.0f, kLargest);
    // The upper limit is the roll's own radius, which is why radius is checked first. With radius
    // 0.5, a coreRadius of 0.6 fails with "must be between 0 and 0.5, got 0.6".
    detail::CheckRange("coreRadius", coreRadius, 0.0f, radius);
    detail::CheckRange("width", width, 0.0f, kLargest);
    detail::CheckRange("thickness", thickness, 0.0f, kLargest);
    CheckSegments(segments);
  }
  std::shared_ptr<Mesh> Build() const {
    return MeshBuilders::TapeRoll(radius, coreRadius, width, segments, thickness);
  }
};

struct RunnerPartParams {
  std::string part;
  float height = 1.8f;
  template <typename V>
  void Fields(V& v) {
    v("part", part);
    v("height", height);
  }
  void Check() const { detail::CheckRange("height", height, 0.0f, kLargest); }
  std::shared_ptr<Mesh> Build() const {
    // The part name is checked here and not in Check, because the builder is what knows the names:
    // it answers null for one it does not have.
    auto mesh = MeshBuilders::RunnerPart(part, height);
    if (!mesh)
      throw FieldError("part", "unknown part '" + part + "' (known: Arm, Head, Leg, Torso)");
    return mesh;
  }
};

// Every shape is read, checked and built the same way.
template <typename Params>
std::shared_ptr<Mesh> Build(const Json& authored, FieldContext& context) {
  // Check has to come between reading and building, since the builders are handed the values as
  // they are. Each instantiation is a plain function that fits MeshRecipe.
  const auto params = ReadMeshParams<Params>(authored, context);
  params.Check();
  return params.Build();
}

std::map<std::string, MeshRecipe, std::less<>>& Recipes() {
  // Created on the first call, so RegisterMeshShape also works from static initialisers in other
  // source files, whatever order they run in. The map is sorted, which puts the names in error
  // messages in alphabetical order.
  static std::map<std::string, MeshRecipe, std::less<>> recipes{
      {"Box", Build<BoxParams>},
      {"Plane", Build<PlaneParams>},
      {"Sphere", Build<RoundParams<Sphere>>},
      {"Cylinder", Build<RoundParams<Primitives::Cylinder>>},
      {"Capsule", Build<RoundParams<Primitives::Capsule>>},
      {"Cone", Build<RoundParams<Primitives::Cone>>},
      {"Torus", Build<TorusParams>},
      {"Extrusion", Build<ExtrusionParams>},
      {"TapeRoll", Build<TapeRollParams>},
      {"RunnerPart", Build<RunnerPartParams>},
  };
  return recipes;
}

// Authored meshes live for the process: few distinct ones exist, and sharing them is what lets
// renderers batch.
struct MeshCache {
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> byText;
  // Keyed by raw address. This works because byText holds a reference to the same mesh and never
  // drops it, so no later mesh can take over the address. Erasing from byText would have to erase
  // here too.
  std::unordered_map<const Mesh*, Json> authoredOf;
};

MeshCache& Cache() {
  static MeshCache cache;
  return cache;
}

// The same pairing as MeshCache: byKey keeps each texture alive, and that keeps the addresses in
// authoredOf valid.
struct TextureCache {
  std::unordered_map<std::string, std::shared_ptr<const Texture>> byKey;
  std::unordered_map<const Texture*, Json> authoredOf;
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
  // emplace leaves an existing entry alone, so a built-in shape such as "Box" cannot be replaced.
  return Recipes().emplace(std::move(name), recipe).second;
}

std::shared_ptr<const Mesh> MeshFromAuthored(const Json& authored, FieldContext& context) {
  if (!authored.is_object()) {
    detail::ThrowFieldError("expected {\"primitive\": name, ...}, got " +
                            detail::Describe(authored));
  }
  const char* key = authored.contains("builder") ? "builder" : "primitive";
  // contains comes before the lookup because indexing a const object with a missing key is
  // undefined. An object that has both keys is refused, even if both name the same shape.
  if (!authored.contains(key) || !authored[key].is_string() ||
      (authored.contains("builder") && authored.contains("primitive"))) {
    detail::ThrowFieldError("a mesh names one \"primitive\" or one \"builder\"");
  }
  MeshCache& cache = Cache();
  // The key is the text and not its meaning: a Box with no size and a Box with size [1, 1, 1] look
  // alike but are two meshes, and do not batch together.
  std::string text = authored.dump();
  if (auto it = cache.byText.find(text); it != cache.byText.end()) return it->second;
  const std::string& name = authored[key].get_ref<const std::string&>();
  auto recipe = Recipes().find(name);
  if (recipe == Recipes().end()) {
    detail::ThrowFieldError("unknown mesh '" + name + "' (known: " + KnownNames() + ")");
  }
  std::shared_ptr<const Mesh> mesh = recipe->second(authored, context);
  cache.authoredOf.emplace(mesh.get(), authored);
  // Stored last, since the text is moved from here.
  cache.byText.emplace(std::move(text), mesh);
  return mesh;
}

std::shared_ptr<const Texture> TextureFromAuthored(const Json& authored, FieldContext& context) {
  bool named =
      authored.is_object() && authored.contains("procedural") && authored["procedural"].is_string();
  if (!named && !authored.is_string()) {
    detail::ThrowFieldError("expected a PNG path or {\"procedural\": name, ...}, got " +
                            detail::Describe(authored));
  }
  // Only files need the asset library; procedural textures work without one.
  if (!named && !context.assets) detail::ThrowFieldError("texture files cannot be read here");
  TextureCache& cache = Textures();
  // The folder is part of the key because the same relative path can mean different files in two
  // asset folders. The newline keeps the halves apart: without it, folder "a" with path "bc" and
  // folder "ab" with path "c" would share a key. A hit returns before the file is read, so a file
  // changed on disk keeps its old texture until the process ends.
  std::string key =
      named ? authored.dump() : context.assets->Folder() + "\n" + authored.get<std::string>();
  if (auto it = cache.byKey.find(key); it != cache.byKey.end()) return it->second;
  std::shared_ptr<const Texture> texture;
  if (named) {
    texture = ProceduralTexture(authored, context);
  } else {
    const std::string& path = authored.get_ref<const std::string&>();
    std::string bytes;
    try {
      bytes = context.assets->ReadFileOrThrow(path);
    } catch (const AssetError& e) {
      // Rethrown as a field error, so a missing file is reported in the same way as a bad value.
      detail::ThrowFieldError(e.what());
    }
    std::string problem;
    texture = DecodePng(bytes, &problem);
    if (!texture) detail::ThrowFieldError(path + ": " + problem);
  }
  cache.authoredOf.emplace(texture.get(), authored);
  cache.byKey.emplace(std::move(key), texture);
  return texture;
}

namespace detail {

Json AuthoredTextureOf(const Texture* texture) {
  if (!texture) return nullptr;
  auto it = Textures().authoredOf.find(texture);
  // A texture that is not in the cache gives a default Json, which is null, just like a null
  // pointer. A file texture gives back the path as authored, without the folder.
  return it == Textures().authoredOf.end() ? Json() : it->second;
}

Json AuthoredMeshOf(const Mesh* mesh) {
  if (!mesh) return nullptr;
  auto it = Cache().authoredOf.find(mesh);
  return it == Cache().authoredOf.end() ? Json() : it->second;
}

void CheckRange(std::string_view field, float value, float min, float max) {
  // Both ends are accepted, so a size of 0 passes. The test asks for what is valid, so NaN, which
  // fails every comparison, falls through to the throw.
  if (value >= min && value <= max) return;
  auto text = [](float x) {
    char buffer[32];
    // %g keeps the numbers short: the upper limit prints as 10000, where std::to_string would give
    // 10000.000000.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(x));
    return std::string(buffer);
  };
  throw FieldError(std::string(field),
                   "must be between " + text(min) + " and " + text(max) + ", got " + text(value));
}

}  // namespace detail

}  // namespace engine
