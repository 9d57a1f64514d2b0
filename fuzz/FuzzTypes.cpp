/*
 * Registers the component during static initialisation, so no entry point has to call anything.
 */
#include "fuzz/FuzzTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace {
const bool registered = engine::RegisterComponent<fuzz::Node>("Node");
}  // namespace
