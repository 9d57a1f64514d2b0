/*
 * Builds a level in a world of its own, lets it start, and photographs it from above one strip at
 * a time into a single PNG. The steps run in a fixed order: parse the file, open the off-screen
 * platform and renderer, instantiate, run one real frame, then move the camera along the road and
 * copy each capture into its column. The first failure ends the work with false and a message in
 * `error`. Without the desktop GL build flag, a stub that only reports failure takes its place.
 */
#include "app/LevelDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/AtomicFile.h"
#include "game/input/PlayerManager.h"
#include "game/levelend/LevelEndManager.h"
#include "game/track/UpgradeDoor.h"
#ifdef SWERVESHOT_DESKTOP_GL
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/render/GlRenderer.h"
#endif

namespace app {

namespace {

// One strip of road: 18 units across (the road, its walls and some ground) and 72 along, at
// 20 pixels a unit.
constexpr int kPixelsPerUnit = 20;
constexpr int kStripWidth = 360;
constexpr int kStripHeight = 1440;
// 1440 / 20 = 72 units of road per strip; the cast keeps the division in floating point.
constexpr float kStripLength = static_cast<float>(kStripHeight) / kPixelsPerUnit;
// How much of the bonus area the picture shows past its entry, and of the road behind the start.
constexpr float kBonusShown = 70.0f;
constexpr float kBehindStart = 4.0f;
constexpr float kCameraHeight = 60.0f;
constexpr float kFrame = 1.0f / 60.0f;
// Local to the door, so on an unrotated door the negative z puts the label just below it in the
// picture.
constexpr engine::Vector3 kKindLabelOffset{0.0f, 0.2f, -1.3f};
constexpr float kKindLabelSize = 0.6f;

namespace Doors = TolvekGame::InGame::Interactable::DoorSystem;

}  // namespace

#ifdef SWERVESHOT_DESKTOP_GL

bool DrawLevel(const std::string& path, engine::AssetLibrary& assets, const std::string& out,
               std::string* error) {
  std::string text;
  if (engine::AtomicFile::Read(path, text) != engine::AtomicFile::ReadResult::Ok) {
    *error = path + ": no such file or not readable";
    return false;
  }
  std::shared_ptr<const engine::Template> level;
  try {
    // A parse failure arrives as an exception, which is turned into the false-and-message result
    // used by the other steps.
    level = assets.ParseTemplate(path, text);
  } catch (const std::exception& e) {
    *error = e.what();
    return false;
  }
  const engine::Vector2Int stripSize{kStripWidth, kStripHeight};
  // Declared before the world, which takes over the renderer, so on return the world and its
  // renderer are destroyed while the platform still exists.
  std::unique_ptr<engine::EglOffscreenPlatform> platform =
      engine::EglOffscreenPlatform::Create(stripSize, error);
  if (!platform) return false;
  std::unique_ptr<engine::GlRenderer> renderer = engine::GlRenderer::Create(*platform, error);
  if (!renderer) return false;

  engine::World world;
  world.GetInput().SetScreenSize(stripSize);
  auto& render =
      world.AddSystem(std::make_unique<engine::RenderSystem>(world, std::move(renderer)));
  engine::GameObject* root = engine::Instantiate(*level, world, nullptr, error);
  if (!root) return false;

  engine::GameObject* eye = world.CreateObject("LevelDrawCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // The orthographic size is half the view's height: 36 units up and down show 72. The width
  // follows from the 360 by 1440 picture, giving 18 units.
  camera->orthographicSize = 0.5f * kStripLength;
  camera->farClipPlane = 2.0f * kCameraHeight;
  camera->backgroundColor = engine::Color{0.16f, 0.2f, 0.26f, 1.0f};
  // Looking straight down, the road's forward up the picture.
  eye->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  // The first frame starts the level: the bonus area is built, the doors show their numbers.
  world.RunFrame(kFrame);
  // Seen from above, distance is height: no fog. A door's kind is written larger before it, as
  // its board's own title is too small to read from up here.
  render.Settings().fog = false;
  // Runs after the first frame, so the copied titles are the ones the started doors show. Each
  // label is a child of its door and takes its place from it.
  std::vector<Doors::UpgradeDoor*> doors;
  root->GetComponentsInChildren(doors, true);
  for (Doors::UpgradeDoor* door : doors) {
    if (!door->doorTitleText) continue;
    engine::GameObject* label = world.CreateObject("KindLabel", &door->GetTransform());
    label->GetTransform().SetLocalPosition(kKindLabelOffset);
    auto* kind = label->AddComponent<engine::TextMesh>();
    kind->text = door->doorTitleText->text;
    kind->characterSize = kKindLabelSize;
    kind->sortingOrder = door->doorTitleText->sortingOrder;
  }

  float startZ = 0.0f;
  if (auto* player = root->GetComponentInChildren<TolvekGame::Player::PlayerManager>(true)) {
    startZ = player->GetTransform().Position().z;
  }
  // Fallback for a level without an end: one strip length from the player. With the margin
  // subtracted below, that is 76 units, so two strips are drawn.
  float endZ = startZ + kStripLength;
  if (auto* end = root->GetComponentInChildren<TolvekGame::LevelEnd::LevelEndManager>(true)) {
    endZ = end->GetTransform().Position().z + kBonusShown;
  }
  // Moved back only after the fallback end has been worked out from the player's own position.
  startZ -= kBehindStart;
  // Rounded up so the last stretch is not cut off. With a start at 0 and an end at 200, the range
  // is -4 to 270: 274 / 72 gives 4 strips. At least one is drawn even if the end lies behind the
  // start.
  const int strips = std::max(1, static_cast<int>(std::ceil((endZ - startZ) / kStripLength)));

  engine::Image picture;
  picture.width = kStripWidth * strips;
  picture.height = kStripHeight;
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  for (int strip = 0; strip < strips; ++strip) {
    // The camera sits at the strip's middle: from a start of -4, the first is centred on 32 and
    // covers -4 to 68, the next on 104.
    const float centerZ = startZ + (static_cast<float>(strip) + 0.5f) * kStripLength;
    eye->GetTransform().SetPosition({0.0f, kCameraHeight, centerZ});
    // The capture has to be requested before the frame that draws it. That frame has zero length,
    // so the strips show the level without time passing between them.
    render.RequestCapture();
    world.RunFrame(0.0f);
    platform->Present();
    const engine::Image& shot = render.CapturedImage();
    // The row copies below rely on this exact size; a missing or differently sized capture would
    // be read out of bounds.
    if (shot.width != kStripWidth || shot.height != kStripHeight) {
      *error = "the off-screen renderer returned no picture";
      return false;
    }
    constexpr size_t kRowBytes = static_cast<size_t>(kStripWidth) * 4;
    const size_t pictureRow = static_cast<size_t>(picture.width) * 4;
    for (size_t y = 0; y < static_cast<size_t>(kStripHeight); ++y) {
      // Strips lie side by side, so a strip's rows are not contiguous in the picture: each row is
      // copied on its own, shifted by 1440 bytes per strip.
      std::memcpy(&picture.rgba[y * pictureRow + static_cast<size_t>(strip) * kRowBytes],
                  &shot.rgba[y * kRowBytes], kRowBytes);
    }
  }
  if (!picture.WritePng(out)) {
    *error = "cannot write " + out;
    return false;
  }
  return true;
}

#else

bool DrawLevel(const std::string&, engine::AssetLibrary&, const std::string&, std::string* error) {
  *error = "this build draws nothing: it has no off-screen renderer";
  return false;
}

#endif

}  // namespace app
