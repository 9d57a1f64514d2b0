/*
 * Registers four test components and one data asset by name during static initialisation; the &&
 * chain stops at the first registration that returns false.
 */
#include "tests/engine/assets/TestTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace assets_test {
namespace {

const bool registered = engine::RegisterComponent<Marker>("Marker") &&
                        engine::RegisterComponent<Probe>("Probe") &&
                        engine::RegisterComponent<Thrower>("Thrower") &&
                        engine::RegisterComponent<Everything>("Everything") &&
                        engine::RegisterDataAsset<Settings>("Settings");

}  // namespace
}  // namespace assets_test
