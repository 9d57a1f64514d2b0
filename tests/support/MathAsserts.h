/*
 * Compares two vectors axis by axis within an absolute tolerance; a failing axis is reported and
 * the test continues.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace testing_support {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
