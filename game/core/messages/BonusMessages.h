#pragma once
// Messages of the level-end sequence.
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame {

struct BonusStartedREvent final : ReactiveSystem::ReactiveGameEvent {};
// Also published by the level object on the development win key.
struct BonusEndREvent final : ReactiveSystem::ReactiveGameEvent {};

}  // namespace TolvekGame::InGame
