#pragma once
// The mechanics' own choices of tick, start moment, management and repetition. Numbered apart
// from the framework's InitType and UpdateType: authored mechanics store these values.

namespace TolvekCore::CoreMechanics {

enum class UpdateType : int { None = 0, Normal = 1, Fixed = 2, Late = 3 };
enum class InitType : int { Awake = 0, Enable = 1, Start = 2, Manually = 3 };
enum class ManageType : int { Self = 0, Manager = 1 };
enum class RepeatType : int { Loop = 0, Once = 1, Repeat = 2 };

}  // namespace TolvekCore::CoreMechanics
