/*
 * Simulates particles in a fixed pool and draws each as a camera-facing dot. Awake reserves the
 * storage and seeds the generator, so it must run before Emit can add anything. Play emits a burst
 * and arms the steady emission; Update then emits what is due, ages and moves the particles, and
 * EmitSprites reads the result.
 */
#include "engine/render/ParticleBurst.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/WorldSprites.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleBurst::CheckAuthoredValues() const {
  if (maxParticles < 0 || maxParticles > kMaxParticles) {
    throw FieldError("maxParticles", "must be between 0 and " + std::to_string(kMaxParticles) +
                                         ", got " + std::to_string(maxParticles));
  }
  // Written as a negated comparison so that NaN is rejected too.
  if (!(lifetime >= 0.0f)) throw FieldError("lifetime", "must not be negative");
  if (!(emissionRate >= 0.0f) || !std::isfinite(emissionRate))
    throw FieldError("emissionRate", "must be a finite number of at least 0");
}

void ParticleBurst::Awake() {
  _particles.reserve(static_cast<size_t>(Mathf::Clamp(maxParticles, 0, kMaxParticles)));
  _random.InitState(seed);
}

void ParticleBurst::OnEnable() {
  SpriteComponent::OnEnable();
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  Emit(count);
  _emitting = emissionRate > 0.0f;
  _owed = 0.0f;
}

void ParticleBurst::Stop(bool clear) {
  _emitting = false;
  if (clear) Clear();
}

void ParticleBurst::Emit(int particles) {
  Vector3 origin = GetTransform().Position();
  // The reserved capacity is the limit: push_back never reallocates, and particles beyond it are
  // dropped.
  for (int i = 0; i < particles && _particles.size() < _particles.capacity(); ++i) {
    Vector3 direction = _random.InsideUnitSphere().Normalized();
    // A zero vector has no direction to normalise, so such a particle goes straight up.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    _particles.push_back({origin, direction * speed, 0.0f});
  }
}

void ParticleBurst::Update() {
  float dt = GetWorld().GetClock().DeltaTime();
  if (_emitting) {
    _owed += emissionRate * dt;
    // Whole particles go out and the fraction carries over: at 6 a second with steps of 0.25 s,
    // the first step owes 1.5 and emits 1, the next owes 2 and emits 2.
    int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
  }
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= lifetime) {
      // The last particle fills the gap, so removal is cheap but order is not kept. The index
      // stays put because the moved particle has not been updated yet.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    // Velocity changes before position, so the new speed already counts in this step.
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
