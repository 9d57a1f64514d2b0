/*
 * Turns close or overlapping shapes into point contacts, then adjusts body velocities until those
 * contacts are respected. The calls have an order: Reset, then bodies, then pairs that refer to
 * the bodies by index, then Solve, after which the caller reads the results through Body. AddPair
 * gathers contacts from point and sphere probes and counts touches on the bodies. Solve never
 * moves a body; it reads positions for the lever arms and removes overlap by asking for a
 * separating velocity.
 */
#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFriction = 0.6f;
// Overlap left alone, so resting contacts stay in touch instead of flickering.
constexpr float kAllowedPenetration = 0.005f;
constexpr float kPositionCorrection = 0.2f;
// Closer than this counts as touching for callbacks and for coming to rest.
constexpr float kTouchDistance = 0.01f;

// Builds two unit vectors at right angles to the unit normal n and to each other. The helper must
// not be parallel to n, or the cross product vanishes. With |n.x| under 0.57 the X axis is far
// enough off; otherwise |n.y| is at most about 0.82 and the Y axis will do.
void Tangents(Vector3 n, Vector3& t1, Vector3& t2) {
  Vector3 helper = std::fabs(n.x) < 0.57f ? Vector3::Right() : Vector3::Up();
  t1 = Vector3::Cross(n, helper).Normalized();
  t2 = Vector3::Cross(n, t1);
}

}  // namespace

void ContactSolver::Reset() {
  _bodies.clear();
  _contacts.clear();
}

int ContactSolver::AddBody(const SolverBody& body) {
  _bodies.push_back(body);
  return static_cast<int>(_bodies.size()) - 1;
}

void ContactSolver::AddProbe(int a, int b, Vector3 center, float radius, const WorldShape& other,
                             bool flip, float margin) {
  SphereContact s = ContactSphere(center, radius, other);
  if (s.separation > margin) return;
  // The braces zero the accumulated impulses, which Solve builds on.
  Contact c{};
  c.a = a;
  c.b = b;
  c.point = s.point;
  // The probe's normal points from the other shape toward the probed one. When b is the probed
  // shape it is turned around, so that the stored normal still points toward a.
  c.normal = flip ? -s.normal : s.normal;
  c.separation = s.separation;
  _contacts.push_back(c);
}

bool ContactSolver::AddPair(int a, const WorldShape& shapeA, int b, const WorldShape& shapeB,
                            float margin, ContactSummary& summary) {
  // Marks where this pair's contacts begin, so the summary below ignores earlier pairs.
  _pairStart = _contacts.size();
  // Sphere and capsule ends, and box corners, are probed against the other shape.
  auto probeRounded = [&](const WorldShape& rounded, const WorldShape& other, bool flip) {
    Vector3 start = rounded.center - rounded.segment;
    Vector3 end = rounded.center + rounded.segment;
    // Two rounded shapes need one probe, placed where their center segments come closest.
    if (other.IsRounded()) {
      Vector3 onRounded;
      Vector3 onOther;
      ClosestPointsOnSegments(start, end, other.center - other.segment,
                              other.center + other.segment, onRounded, onOther);
      AddProbe(a, b, onRounded, rounded.radius, other, flip, margin);
      return;
    }
    AddProbe(a, b, start, rounded.radius, other, flip, margin);
    // Without segment length both ends are the same point, and a second probe would double the
    // contact.
    if (rounded.segment.SqrMagnitude() > 1e-10f) {
      AddProbe(a, b, end, rounded.radius, other, flip, margin);
    }
  };
  auto probeCorners = [&](const WorldShape& box, const WorldShape& other, bool flip) {
    for (int corner = 0; corner < 8; ++corner) {
      Vector3 p = box.center;
      for (int i = 0; i < 3; ++i) {
        // Each bit of the corner number picks a side on one axis: corner 5, binary 101, gives +1,
        // -1, +1.
        float side = (corner >> i) & 1 ? 1.0f : -1.0f;
        p += box.axes[i] * (box.halfExtents[i] * side);
      }
      AddProbe(a, b, p, 0.0f, other, flip, margin);
    }
  };
  if (shapeA.IsRounded()) {
    probeRounded(shapeA, shapeB, false);
  } else if (shapeB.IsRounded()) {
    probeRounded(shapeB, shapeA, true);
  } else {
    // Either box may be the one whose corners touch, so both sets are probed, giving up to 16
    // contacts.
    probeCorners(shapeA, shapeB, false);
    probeCorners(shapeB, shapeA, true);
  }

  bool touching = false;
  float deepest = Mathf::Infinity;
  for (size_t i = _pairStart; i < _contacts.size(); ++i) {
    const Contact& c = _contacts[i];
    if (c.separation > kTouchDistance) continue;
    // Counted once per pair, however many of its contacts touch.
    if (!touching) {
      if (a != kStatic) ++Body(a).touchingContacts;
      if (b != kStatic) ++Body(b).touchingContacts;
    }
    touching = true;
    if (c.separation < deepest) {
      deepest = c.separation;
      summary.point = c.point;
      summary.normal = c.normal;
    }
  }
  if (touching) {
    // These are the velocities of the bodies' centers, without the part that spin adds at the
    // contact point.
    Vector3 va = a != kStatic ? Body(a).velocity : Vector3::Zero();
    Vector3 vb = b != kStatic ? Body(b).velocity : Vector3::Zero();
    summary.relativeVelocity = va - vb;
  }
  return touching;
}

// The inverse inertia is stored as a diagonal in the body's own axes, so v is turned into them,
// scaled, and turned back.
Vector3 ContactSolver::InverseInertia(int body, Vector3 v) const {
  const SolverBody& s = _bodies[static_cast<size_t>(body)];
  Vector3 local = Quaternion::Inverse(s.rotation) * v;
  return s.rotation * Vector3::Scale(s.inverseInertiaLocal, local);
}

Vector3 ContactSolver::VelocityAt(int body, Vector3 r) const {
  if (body == kStatic) return {};
  const SolverBody& s = _bodies[static_cast<size_t>(body)];
  return s.velocity + Vector3::Cross(s.angularVelocity, r);
}

// Gives the impulse that changes the relative velocity along direction by one. A body of inverse
// mass 0.5, hit through its center against static geometry, gives k = 0.5 and a result of 2. If
// neither side can respond, zero makes every impulse zero.
float ContactSolver::EffectiveMass(const Contact& c, Vector3 direction) const {
  float k = 0.0f;
  if (c.a != kStatic) {
    Vector3 rn = Vector3::Cross(c.ra, direction);
    k += _bodies[static_cast<size_t>(c.a)].inverseMass +
         Vector3::Dot(Vector3::Cross(InverseInertia(c.a, rn), c.ra), direction);
  }
  if (c.b != kStatic) {
    Vector3 rn = Vector3::Cross(c.rb, direction);
    k += _bodies[static_cast<size_t>(c.b)].inverseMass +
         Vector3::Dot(Vector3::Cross(InverseInertia(c.b, rn), c.rb), direction);
  }
  return k > 1e-12f ? 1.0f / k : 0.0f;
}

void ContactSolver::ApplyImpulse(Contact& c, Vector3 impulse) {
  if (c.a != kStatic) {
    SolverBody& s = Body(c.a);
    s.velocity += impulse * s.inverseMass;
    s.angularVelocity += InverseInertia(c.a, Vector3::Cross(c.ra, impulse));
  }
  if (c.b != kStatic) {
    SolverBody& s = Body(c.b);
    s.velocity -= impulse * s.inverseMass;
    s.angularVelocity -= InverseInertia(c.b, Vector3::Cross(c.rb, impulse));
  }
}

void ContactSolver::Solve(float stepSeconds, int iterations) {
  // With a 0.02 s step, a gap of 0.1 gives a target of -5, the fastest approach allowed. An
  // overlap of 0.015 gives 0.2 * 0.01 / 0.02 = 0.1, a slow push apart.
  for (Contact& c : _contacts) {
    if (c.a != kStatic) c.ra = c.point - Body(c.a).position;
    if (c.b != kStatic) c.rb = c.point - Body(c.b).position;
    Tangents(c.normal, c.tangents[0], c.tangents[1]);
    c.normalMass = EffectiveMass(c, c.normal);
    c.tangentMass[0] = EffectiveMass(c, c.tangents[0]);
    c.tangentMass[1] = EffectiveMass(c, c.tangents[1]);
    // A gap may close within the step; an overlap beyond the allowance is pushed out gradually.
    c.target = c.separation > 0.0f
                   ? -c.separation / stepSeconds
                   : kPositionCorrection * std::max(-c.separation - kAllowedPenetration, 0.0f) /
                         stepSeconds;
  }
  // Contacts share bodies, so settling one disturbs others; repeated passes bring them into
  // agreement.
  for (int iteration = 0; iteration < iterations; ++iteration) {
    for (Contact& c : _contacts) {
      Vector3 relative = VelocityAt(c.a, c.ra) - VelocityAt(c.b, c.rb);
      float vn = Vector3::Dot(relative, c.normal);
      // The running total is clamped, not the single change, so a later pass can take back an
      // earlier push. A total of 3 with a wanted change of -5 becomes 0 and applies -3; the
      // contact never pulls.
      float accumulated = std::max(c.normalImpulse + (c.target - vn) * c.normalMass, 0.0f);
      float delta = accumulated - c.normalImpulse;
      c.normalImpulse = accumulated;
      ApplyImpulse(c, c.normal * delta);

      // Friction follows the normal impulse just updated, so it must come after it.
      float limit = kFriction * c.normalImpulse;
      for (int t = 0; t < 2; ++t) {
        // Read again because the impulse applied just before has changed the velocities.
        relative = VelocityAt(c.a, c.ra) - VelocityAt(c.b, c.rb);
        float vt = Vector3::Dot(relative, c.tangents[t]);
        float next = std::clamp(c.tangentImpulse[t] - vt * c.tangentMass[t], -limit, limit);
        float change = next - c.tangentImpulse[t];
        c.tangentImpulse[t] = next;
        ApplyImpulse(c, c.tangents[t] * change);
      }
    }
  }
}

}  // namespace engine
