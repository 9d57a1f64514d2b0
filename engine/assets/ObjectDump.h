#pragma once
// An object tree as JSON, in the template form, for inspection: names, active flags, local
// transforms, components with every declared field, children. References inside the tree are
// paths from `root`; references outside it show the target's name and instance id.
#include "engine/assets/Fields.h"

namespace engine {

Json Dump(GameObject& root);

}  // namespace engine
