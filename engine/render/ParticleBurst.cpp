#include "engine/render/ParticleBurst.h"

#include "engine/render/WorldSprites.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleBurst::Awake() {
  _particles.reserve(static_cast<size_t>(maxParticles));
  _random.InitState(seed);
}

void ParticleBurst::OnEnable() {
  SpriteComponent::OnEnable();
  if (playOnEnable) Play();
}

void ParticleBurst::Emit(int particles) {
  Vector3 origin = GetTransform().Position();
  for (int i = 0; i < particles && _particles.size() < _particles.capacity(); ++i) {
    Vector3 direction = _random.InsideUnitSphere().Normalized();
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    _particles.push_back({origin, direction * speed, 0.0f});
  }
}

void ParticleBurst::Update() {
  float dt = GetWorld().GetClock().DeltaTime();
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= lifetime) {
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity.y += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
}

void ParticleBurst::EmitSprites(SpriteBatch& batch, const CameraView& camera) {
  for (const Particle& p : _particles) {
    AddBillboard(batch, &SoftDotTexture(), camera, p.position, size,
                 Color::Lerp(startColor, endColor, p.age / lifetime));
  }
}

}  // namespace engine
