// A physics step of a busy road: 1,000 bullets (small moving sphere triggers on kinematic bodies)
// among 500 static box triggers (doors, stacks, towers) on a 6-unit-wide road. The same workload
// runs through Bullet Physics as its peer (the floor beside it): its dbvt broadphase and
// narrowphase, and the same comparison of overlapping pairs with the previous step's to find
// enters and exits.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BesideFloor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace {

using engine::Vector3;

// Generates one road layout and runs it through two collision systems. MakeRoad is called
// separately by the engine scene and the Bullet scene, and both move their bullets with Advance,
// so they see the same positions step by step. The engine side sets transforms, runs PhysicsStep
// and lets a component count enters. The Bullet side sets object origins, runs collision
// detection, then compares sorted pair keys with those of the step before. Both closures own their
// scene through a shared pointer.
constexpr int kBullets = 1000;
constexpr int kVolumes = 500;
constexpr float kRoadLength = 1000.0f;
constexpr float kBulletRadius = 0.15f;
constexpr float kBulletSpeed = 40.0f;
constexpr float kStep = 0.02f;
// A bullet covers the whole road in 1,250 steps: after that every vector has its final size.
constexpr int kWarmUpSteps = 1300;

// size is the full extent; the Bullet side halves it for its box shape.
struct Volume {
  Vector3 center;
  Vector3 size;
};

struct Road {
  std::vector<Volume> volumes;
  std::vector<Vector3> bullets;
};

// Doors across half the road, stacks and towers in lanes, one every two units of road.
Road MakeRoad() {
  // The fixed seed makes both scenes' roads identical. The order of the random calls matters too:
  // adding or moving one changes the values drawn after it.
  engine::Random random(42);
  Road road;
  for (int i = 0; i < kVolumes; ++i) {
    float z = 2.0f * static_cast<float>(i) + random.Range(0.0f, 1.0f);
    // Volumes stand on y = 0 and stay within x = -3 to 3. A door 3 wide centred at -1.5 covers -3
    // to 0, a stack 1 wide reaches 2.5 + 0.5 = 3, and a tower 1.2 wide reaches 2.4 + 0.6 = 3.
    switch (i % 3) {
      case 0:
        road.volumes.push_back({{random.Value() < 0.5f ? -1.5f : 1.5f, 1.2f, z}, {3, 2.4f, 1}});
        break;
      case 1:
        road.volumes.push_back({{random.Range(-2.5f, 2.5f), 0.5f, z}, {1, 1, 1}});
        break;
      default:
        road.volumes.push_back({{random.Range(-2.4f, 2.4f), 2.0f, z}, {1.2f, 4, 1.2f}});
        break;
    }
  }
  for (int i = 0; i < kBullets; ++i) {
    road.bullets.push_back(
        {random.Range(-2.8f, 2.8f), random.Range(0.5f, 1.5f), random.Range(0.0f, kRoadLength)});
  }
  return road;
}

// Bullets fly down the road and start again at its beginning.
void Advance(Vector3& p) {
  p.z += kBulletSpeed * kStep;
  // Subtracting the length keeps the overrun, so the spacing between bullets survives the wrap:
  // 999.5 moves 0.8 to 1000.3 and becomes 0.3.
  if (p.z > kRoadLength) p.z -= kRoadLength;
}

// Holds a reference, so the counter passed in must outlive the callbacks; the bullets of a scene
// all share its enters field.
class EnterCounter final : public engine::Component {
 public:
  explicit EnterCounter(uint64_t& count) : _count(count) {}
  void OnTriggerEnter(engine::Collider&) override { ++_count; }

 private:
  uint64_t& _count;
};

struct EngineRoad {
  Road road = MakeRoad();
  engine::World world;
  uint64_t enters = 0;
  std::vector<engine::Transform*> bullets;
};

bench::Frame MakeEngineStep() {
  auto scene = std::make_shared<EngineRoad>();
  Road& road = scene->road;
  engine::World& world = scene->world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::GetOrAdd(world);
  for (const Volume& v : road.volumes) {
    engine::GameObject* o = world.CreateObject("volume");
    o->GetTransform().SetPosition(v.center);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = v.size;
    box->isTrigger = true;
  }
  for (const Vector3& p : road.bullets) {
    engine::GameObject* o = world.CreateObject("bullet");
    o->GetTransform().SetPosition(p);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->radius = kBulletRadius;
    sphere->isTrigger = true;
    auto* body = o->AddComponent<engine::RigidBody>();
    // Kinematic and without gravity, the body goes only where the frame closure puts its
    // transform.
    body->isKinematic = true;
    body->useGravity = false;
    o->AddComponent<EnterCounter>(scene->enters);
    // Filled in the order of road.bullets, so index i names the same bullet in both vectors.
    scene->bullets.push_back(&o->GetTransform());
  }
  // physics was obtained from the scene's world, so capturing the scene as well keeps the
  // reference valid. All bullets are moved before the step runs, so it sees one consistent set of
  // positions.
  return [scene, &physics] {
    for (size_t i = 0; i < scene->bullets.size(); ++i) {
      Advance(scene->road.bullets[i]);
      scene->bullets[i]->SetPosition(scene->road.bullets[i]);
    }
    physics.PhysicsStep(kStep);
  };
}

// The same road in Bullet's collision world, and the pair bookkeeping that finds enters and exits.
struct BulletRoad {
  Road road = MakeRoad();
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  // The world keeps pointers to the three members above, so they must be declared before it, to be
  // built first and destroyed last.
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<btBoxShape>> boxShapes;
  btSphereShape sphere{kBulletRadius};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btCollisionObject*> bullets;
  std::vector<uint64_t> previous;
  std::vector<uint64_t> current;
  uint64_t enters = 0;
  uint64_t exits = 0;

  // objects is declared after world and is destroyed before it; removing them here means the world
  // never holds pointers to freed objects.
  ~BulletRoad() {
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
  void Step();
};

bench::Frame MakeBulletStep() {
  auto scene = std::make_shared<BulletRoad>();
  btCollisionWorld& world = scene->world;
  world.setForceUpdateAllAabbs(false);
  auto& objects = scene->objects;
  auto add = [&](btCollisionShape* shape, Vector3 p, int flags, int index) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    object->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The index is the object's place in objects, taken before it is added: volumes get 0 to 499
    // and bullets 500 to 1499. Step builds its pair keys from these, so they must be unique.
    object->setUserIndex(index);
    // With forced updates off, Bullet refreshes the bounds of active objects only; this state
    // keeps the moved bullets among them.
    object->forceActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(object.get());
    // The move hands over ownership but not a new address, so the pointer given to the world stays
    // valid as the vector grows.
    objects.push_back(std::move(object));
    return objects.back().get();
  };
  for (const Volume& v : scene->road.volumes) {
    scene->boxShapes.push_back(
        std::make_unique<btBoxShape>(btVector3(v.size.x, v.size.y, v.size.z) * 0.5f));
    add(scene->boxShapes.back().get(), v.center, btCollisionObject::CF_STATIC_OBJECT,
        static_cast<int>(objects.size()));
  }
  for (const Vector3& p : scene->road.bullets) {
    scene->bullets.push_back(add(&scene->sphere, p, btCollisionObject::CF_KINEMATIC_OBJECT,
                                 static_cast<int>(objects.size())));
  }
  return [scene] { scene->Step(); };
}

void BulletRoad::Step() {
  for (size_t i = 0; i < bullets.size(); ++i) {
    Advance(road.bullets[i]);
    const Vector3& p = road.bullets[i];
    bullets[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
  }
  world.performDiscreteCollisionDetection();
  current.clear();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // A manifold can exist while only the bounding boxes overlap; without contacts the pair is not
    // touching.
    if (manifold->getNumContacts() == 0) continue;
    auto a = static_cast<uint64_t>(manifold->getBody0()->getUserIndex());
    auto b = static_cast<uint64_t>(manifold->getBody1()->getUserIndex());
    // The smaller index goes in the high 32 bits, so a pair gives the same key whichever body
    // comes first: 3 and 700 always make (3 << 32) | 700.
    current.push_back(a < b ? (a << 32) | b : (b << 32) | a);
  }
  // The two walks below move forward only, which works because both lists are sorted; previous was
  // sorted here a step earlier.
  std::sort(current.begin(), current.end());
  size_t i = 0;
  // A key missing from previous is an enter. With previous {2, 5} and current {5, 9}, 5 is matched
  // and 9 counts as an enter; the second walk then finds 2 gone and counts an exit. On the first
  // step previous is empty, so all pairs enter.
  for (uint64_t key : current) {
    while (i < previous.size() && previous[i] < key) ++i;
    if (i == previous.size() || previous[i] != key) ++enters;
  }
  size_t j = 0;
  for (uint64_t key : previous) {
    while (j < current.size() && current[j] < key) ++j;
    if (j == current.size() || current[j] != key) ++exits;
  }
  // Swapping keeps the storage of both vectors, so steps stop allocating once they have grown
  // enough.
  previous.swap(current);
  benchmark::DoNotOptimize(exits);
}

void BM_TriggerStep(benchmark::State& state) {
  bench::MeasureBesideFloor(state, {"bullet", kBullets}, MakeEngineStep, MakeBulletStep,
                            kWarmUpSteps);
}

}  // namespace

BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);
