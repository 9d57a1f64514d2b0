/*
 * Plays a level by turning the state of the world into touch events. When the current level
 * changes, AddInput has Scan list its things and MeasureRunner take the runner's width; after that
 * it presses, drags or lifts the one finger as the game state asks. For a drag it calls
 * ChooseLane, which reads the listed things' colliders afresh, weighs them through Worth and
 * scores the lanes. `_down` and `_finger` carry the finger from frame to frame and must stay in
 * step with the events sent. `_spans` and `_colliders` are scratch lists, cleared before each use.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "app/LevelReport.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/LevelManager.h"
#include "game/input/EmptyRoad.h"
#include "game/input/PlayerManager.h"
#include "game/levelend/BrustBreakableTower.h"
#include "game/track/BulletPowerCollectable.h"
#include "game/track/Collectable.h"
#include "game/track/ObstacleBase.h"
#include "game/track/Obstacles.h"
#include "game/track/StarUpgradeDoor.h"
#include "game/track/TapeStackBase.h"
#include "game/track/TapeStackCollectorDoor.h"
#include "game/track/UpgradeDoor.h"
#include "game/track/Zones.h"

namespace app {

namespace {

using engine::InputEvent;
using engine::InputEventType;
using TolvekCore::Utility::GameState;
using TolvekGame::InGame::BrustBreakableTower;
using TolvekGame::InGame::BulletPowerCollectable;
using TolvekGame::InGame::EmptyRoad;
namespace Interactable = TolvekGame::InGame::Interactable;
using Interactable::DoorSystem::DualUpgradeDoor;
using Interactable::DoorSystem::UpgradeDoor;

// How far ahead the bot looks, and within what distance everything weighs in full.
constexpr float kLookAhead = 45.0f;
// Beyond this distance a weight falls off as kNear / distance: half at 16, about 0.18 at the limit
// of 45.
constexpr float kNear = 8.0f;
// Half the runner's width when it has no collider to measure.
constexpr float kDefaultHalfWidth = 0.4f;
// Lane positions are tried this far apart.
constexpr float kLaneStep = 0.1f;
// A hazard is given this much room on either side.
constexpr float kHazardMargin = 0.3f;
// Moving costs a little, so the runner does not weave for nothing; so does leaving the middle,
// which keeps both sides in reach.
constexpr float kMoveCost = 0.3f;
// Both costs are per unit of x: going from lane 0 to lane 1 costs 0.3 + 0.05 = 0.35, little
// against a near pickup's 4, so they mostly decide between lanes that are otherwise alike.
constexpr float kCentreCost = 0.05f;
// Drag steps per frame: at most about what a quick thumb does, and no shorter than the dead zone.
constexpr float kMaxDragPixels = 40.0f;
constexpr float kMinDragPixels = 3.0f;
// The finger is put down again before it would leave the screen.
constexpr float kEdgePixels = 60.0f;

// The worth of each kind of thing: a door's own and a pickup's are signed by what it gives.
constexpr float kDoorWorth = 10.0f;
constexpr float kStarDoorWorth = 6.0f;
constexpr float kPickupWorth = 4.0f;
constexpr float kBadPickupWorth = -8.0f;
constexpr float kPowerCardWorth = 4.0f;
constexpr float kRampWorth = 5.0f;
// A stack is run into (collecting it, however full); the collector door hands the collected
// stacks to the gun.
constexpr float kStackWorth = 6.0f;
constexpr float kCollectorDoorWorth = 8.0f;
constexpr float kObstacleWorth = -12.0f;
// At equal nearness a gap outweighs a door and the collector door together (10 + 8), so that pair
// cannot draw the runner into it.
constexpr float kGapWorth = -30.0f;
// A standing tower is lined up from afar, to be shot, and passed by when close.
constexpr float kTowerAimWorth = 3.0f;
constexpr float kTowerWorth = -10.0f;
constexpr float kTowerCloseDistance = 12.0f;

// Zero stays zero, which Worth relies on: two doors that pay the same both come out as 0 and are
// ignored.
float Sign(float v) {
  return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// A component that is not a BaseInteractable has no listening state to ask for and counts as
// listening.
bool Listening(const engine::Component& c) {
  auto* interactable = dynamic_cast<const Interactable::BaseInteractable*>(&c);
  return !interactable || interactable->IsListening();
}

// Where the runner meets a thing: its player detector's object, or its own.
engine::GameObject* Shape(const engine::Handle<TolvekGame::Player::PlayerDetector>& detector,
                          const engine::Component& thing) {
  return detector ? &detector->GetGameObject() : &thing.GetGameObject();
}

}  // namespace

engine::Vector2 Autoplay::PressPoint(engine::Vector2Int screen) {
  // The lower middle of the screen, where play is steered (1500 of 1920 pixels down).
  return {static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * (1500.0f / 1920.0f)};
}

// The partner starts out null; Scan fills it in for paired doors once the whole list exists.
void Autoplay::Add(Kind kind, engine::Component& component, engine::GameObject* shape) {
  _things.push_back({kind, &component, shape, nullptr});
}

// Takes the x extent over all solid colliders together; triggers are left out because they reach
// beyond the body or serve detection. The half width is clamped to 0.2 to 1.0, so ChooseLane can
// divide by it and one odd collider cannot block every lane.
void Autoplay::MeasureRunner(const engine::GameObject& runner) {
  _colliders.clear();
  runner.GetComponentsInChildren(_colliders);
  float minX = 0.0f, maxX = 0.0f;
  bool any = false;
  for (engine::Collider* collider : _colliders) {
    if (collider->isTrigger) continue;
    const engine::Aabb b = collider->Bounds();
    minX = any ? std::min(minX, b.min.x) : b.min.x;
    maxX = any ? std::max(maxX, b.max.x) : b.max.x;
    any = true;
  }
  _halfWidth = any ? std::clamp(0.5f * (maxX - minX), 0.2f, 1.0f) : kDefaultHalfWidth;
}

// Sorts the level's components into kinds by trying one cast after another. The first match wins,
// so a component is listed at most once, and the order of the tests matters for a type that would
// pass two of them.
void Autoplay::Scan(engine::GameObject& level) {
  _things.clear();
  std::vector<engine::Component*> all;
  // Inactive objects are listed too, since the scan runs once per level; ChooseLane skips them for
  // as long as they stay inactive.
  level.GetComponentsInChildren(all, true);
  for (engine::Component* c : all) {
    if (auto* door = dynamic_cast<UpgradeDoor*>(c)) {
      Add(Kind::Door, *door, Shape(door->playerDetector, *door));
    } else if (auto* star = dynamic_cast<Interactable::DoorSystem::StarUpgradeDoor*>(c)) {
      Add(Kind::StarDoor, *star, Shape(star->playerDetector, *star));
    } else if (auto* pickup = dynamic_cast<Interactable::BaseCollectable*>(c)) {
      Add(Kind::Pickup, *pickup, Shape(pickup->playerDetector, *pickup));
    } else if (auto* obstacle = dynamic_cast<Interactable::BaseObstacle*>(c)) {
      Add(Kind::Obstacle, *obstacle, Shape(obstacle->playerDetector, *obstacle));
    } else if (auto* composed = dynamic_cast<ObstacleSystem::ObstacleBase*>(c)) {
      Add(Kind::Obstacle, *composed, Shape(composed->playerDetector, *composed));
    } else if (auto* ramp = dynamic_cast<Interactable::RampInteractable*>(c)) {
      Add(Kind::Ramp, *ramp, Shape(ramp->playerDetector, *ramp));
    } else if (auto* card = dynamic_cast<BulletPowerCollectable*>(c)) {
      Add(Kind::PowerCard, *card, Shape(card->playerDetector, *card));
    } else if (auto* stack = dynamic_cast<TolvekGame::InGame::TapeStackBase*>(c)) {
      Add(Kind::Stack, *stack, Shape(stack->playerDetector, *stack));
    } else if (auto* collector = dynamic_cast<TolvekGame::InGame::TapeStackCollectorDoor*>(c)) {
      Add(Kind::CollectorDoor, *collector, Shape(collector->playerDetector, *collector));
    } else if (auto* gap = dynamic_cast<EmptyRoad*>(c)) {
      Add(Kind::Gap, *gap,
          gap->myCollider ? &gap->myCollider->GetGameObject() : &gap->GetGameObject());
    } else if (auto* tower = dynamic_cast<BrustBreakableTower*>(c)) {
      Add(Kind::Tower, *tower, &tower->GetGameObject());
    }
  }
  // A paired door is worth what it gives against what its partner gives.
  for (engine::Component* c : all) {
    // Needs the finished list, because a pair may come before its doors in `all`. Each door gets
    // the other as its partner, so both are judged against each other.
    auto* pair = dynamic_cast<DualUpgradeDoor*>(c);
    if (!pair) continue;
    for (Thing& thing : _things) {
      if (thing.component == pair->upgradeDoorLeft.Get())
        thing.partner = pair->upgradeDoorRight.Get();
      if (thing.component == pair->upgradeDoorRight.Get())
        thing.partner = pair->upgradeDoorLeft.Get();
    }
  }
}

// The static casts rely on Scan having stored a component of the type that goes with the kind. The
// caller must have checked that the component still exists.
float Autoplay::Worth(const Thing& thing, float distance) {
  engine::Component* c = thing.component.Get();
  switch (thing.kind) {
    case Kind::Door: {
      // Doors paying 10 and 4 are worth +10 and -10: only the sign of the difference counts, so
      // the lesser door is a hazard even though it pays. A door without a partner is judged by the
      // sign of its own payoff.
      const float mine = DoorPayoff(*static_cast<UpgradeDoor*>(c));
      if (auto* partner = static_cast<UpgradeDoor*>(thing.partner.Get())) {
        return kDoorWorth * Sign(mine - DoorPayoff(*partner));
      }
      return kDoorWorth * Sign(mine);
    }
    case Kind::StarDoor:
      return kStarDoorWorth;
    case Kind::Pickup: {
      const float count = static_cast<Interactable::BaseCollectable*>(c)->count;
      return count > 0.0f ? kPickupWorth : (count < 0.0f ? kBadPickupWorth : 0.0f);
    }
    case Kind::PowerCard:
      return static_cast<BulletPowerCollectable*>(c)->IsCollected() ? 0.0f : kPowerCardWorth;
    case Kind::Obstacle: {
      // Two unrelated casts in Scan lead to this kind, so the type is tested again; only an
      // ObstacleBase can report that it is dead.
      auto* composed = dynamic_cast<ObstacleSystem::ObstacleBase*>(c);
      return composed && composed->IsDead() ? 0.0f : kObstacleWorth;
    }
    case Kind::Stack:
      return static_cast<TolvekGame::InGame::TapeStackBase*>(c)->IsCollected() ? 0.0f : kStackWorth;
    case Kind::CollectorDoor:
      return static_cast<TolvekGame::InGame::TapeStackCollectorDoor*>(c)->IsPlayerTriggered()
                 ? 0.0f
                 : kCollectorDoorWorth;
    case Kind::Gap:
      return static_cast<EmptyRoad*>(c)->HasFailed() ? 0.0f : kGapWorth;
    case Kind::Ramp:
      return kRampWorth;
    case Kind::Tower:
      if (static_cast<BrustBreakableTower*>(c)->IsKilled()) return 0.0f;
      // At 20 away a tower adds 3 * 8/20 = 1.2 to the lanes that face it; at 12 it turns into a
      // hazard of -10 * 8/12, about -6.7, and the runner swings out.
      return distance > kTowerCloseDistance ? kTowerAimWorth : kTowerWorth;
  }
  return 0.0f;
}

float Autoplay::ChooseLane(float current, float offset, float playerZ, float left, float right) {
  // Works in two passes: first every thing that still matters becomes a span of road with a signed
  // weight, then each lane from `left` to `right` is scored against all spans. With nothing ahead,
  // the two small costs alone decide.
  _spans.clear();
  for (const Thing& thing : _things) {
    engine::Component* c = thing.component.Get();
    engine::GameObject* shape = thing.shape.Get();
    if (!c || !shape || !shape->ActiveInHierarchy() || !Listening(*c)) continue;
    _colliders.clear();
    shape->GetComponentsInChildren(_colliders);
    bool any = false;
    engine::Aabb box;
    for (engine::Collider* collider : _colliders) {
      if (!collider->Enabled()) continue;
      const engine::Aabb b = collider->Bounds();
      box = any ? box.Union(b) : b;
      any = true;
    }
    // A thing counts until its far end is behind the runner, so a long gap keeps its weight while
    // the runner is beside it. Once its near end is passed, the distance is held at 0.
    if (!any || box.max.z < playerZ) continue;
    const float distance = std::max(0.0f, box.min.z - playerZ);
    if (distance > kLookAhead) continue;
    const float worth = Worth(thing, distance);
    if (worth == 0.0f) continue;
    const float nearness = distance <= kNear ? 1.0f : kNear / distance;
    _spans.push_back({box.min.x, box.max.x, worth * nearness, worth < 0.0f});
  }
  float best = current;
  float bestScore = -1e30f;
  // The small tolerance keeps the rightmost lane in the loop when the repeated float additions
  // overshoot `right` slightly.
  for (float x = left; x <= right + 1e-4f; x += kLaneStep) {
    // Lanes are in the steering's coordinate, spans in world x; `offset` is the difference between
    // the two for the runner now.
    const float at = x + offset;
    float score = -kMoveCost * std::fabs(x - current) - kCentreCost * std::fabs(x);
    for (const Span& s : _spans) {
      if (s.hazard) {
        // A hazard costs its full weight as soon as the widened runner touches it. With a half
        // width of 0.4 the room is 0.7: a hazard from x 1 to 2 is clear at 0.2 (0.9) but charged
        // at 0.35 (1.05).
        const float room = _halfWidth + kHazardMargin;
        if (at + room > s.minX && at - room < s.maxX) score += s.weight;
        continue;
      }
      // A reward counts by how much of the runner meets it and how central it is. At position 0
      // with half width 0.4, a span from 0.2 to 2.2 overlaps by 0.2, a share of 0.25; its centre
      // is more than its half width away, so the factor is 0.7 and the lane gets 0.175 of the
      // weight.
      const float overlap = std::min(at + _halfWidth, s.maxX) - std::max(at - _halfWidth, s.minX);
      if (overlap <= 0.0f) continue;
      const float share = std::min(1.0f, overlap / (2.0f * _halfWidth));
      const float half = std::max(0.1f, 0.5f * (s.maxX - s.minX));
      const float offCentre = std::min(1.0f, std::fabs(at - 0.5f * (s.minX + s.maxX)) / half);
      score += s.weight * share * (1.0f - 0.3f * offCentre);
    }
    // Strictly greater, so of equal lanes the leftmost is kept.
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

void Autoplay::Press(engine::Vector2 at, int64_t frame, std::vector<InputEvent>& events) {
  events.push_back({frame, InputEventType::Down, at.x, at.y});
  _finger = at;
  _down = true;
}

// Lifts the finger where it last was, as a real touch would end.
void Autoplay::Release(int64_t frame, std::vector<InputEvent>& events) {
  events.push_back({frame, InputEventType::Up, _finger.x, _finger.y});
  _down = false;
}

void Autoplay::AddInput(engine::World& world, int64_t frame, std::vector<InputEvent>& events) {
  auto* levels = TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::LevelManager>();
  engine::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
  // The scan is tied to the level object, so a new level, or none, drops the old list before
  // anything reads it. The runner is measured again at the same moment.
  if (level != _level.Get()) {
    _level = level;
    _things.clear();
    if (level) Scan(*level);
    if (auto* runner = TolvekGame::Player::PlayerManager::Instance()) {
      MeasureRunner(runner->model ? *runner->model.Get() : runner->GetGameObject());
    }
  }
  auto* state = TolvekCore::Utility::GameStateHandler::Instance();
  auto* player = TolvekGame::Player::PlayerManager::Instance();
  const GameState now = state ? state->CurrentState() : GameState::GameStarted;
  // Without a state handler `now` is GameStarted, which counts as outside play.
  if (!level || !player || (now != GameState::Init && now != GameState::InGame)) {
    if (_down) Release(frame, events);
    return;
  }
  const engine::Vector2Int screen = world.GetInput().ScreenSize();
  // Pressing takes a frame of its own; dragging starts on the next at the earliest. A press point
  // covered by UI is tried again each frame, so the bot does not tap buttons.
  if (!_down) {
    const engine::Vector2 press = PressPoint(screen);
    if (!engine::ui::UISystem::GetOrAdd(world).IsPointOverUI(press)) Press(press, frame, events);
    return;
  }
  auto* swerve =
      player->swerveInputController.empty() ? nullptr : player->swerveInputController[0].Get();
  // During Init the finger only rests on the screen; steering waits for InGame and an initialized
  // controller.
  if (now != GameState::InGame || !swerve || !swerve->IsInitialized()) return;

  const float current = swerve->CurrentPos().x;
  const engine::Vector3 model =
      player->model ? player->model->GetTransform().Position() : player->GetTransform().Position();
  const float target =
      ChooseLane(current, model.x - current, model.z, swerve->LeftBound(), swerve->RightBound());
  // Turns the lane distance into pixels, taking MinDistanceToMove as the distance per pixel. At
  // 0.01 per pixel a lane 0.5 away asks for 50 pixels and is cut to 40; the rest follows in later
  // frames.
  const float pixels =
      std::clamp((target - current) / swerve->MinDistanceToMove(), -kMaxDragPixels, kMaxDragPixels);
  if (std::fabs(pixels) < kMinDragPixels) return;
  const float x = _finger.x + pixels;
  // On a screen 1080 wide the finger stays between 60 and 1020. The step that would leave this
  // range is dropped, and the target is worked out again after the new press.
  if (x < kEdgePixels || x > static_cast<float>(screen.x) - kEdgePixels) {
    Release(frame, events);  // and down again in the middle next frame
    return;
  }
  _finger.x = x;
  events.push_back({frame, InputEventType::Move, _finger.x, _finger.y});
}

}  // namespace app
