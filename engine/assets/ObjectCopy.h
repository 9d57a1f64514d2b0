#pragma once
// Instantiating a live object: a deep copy of its tree, with every declared field copied and
// references into the tree pointing at the copy's own objects and components.
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {

// Copies `original` and its descendants under `parent` (or as a new root) into the original's
// world, keeping local transforms and active and enabled flags. Every component type of the tree
// must be registered; null otherwise (nothing is built), with the message in `error` and the log.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr,
                        std::string* error = nullptr);

}  // namespace engine
