#pragma once
// Registers, by name, the touch and debug components and data assets of the utilities that
// templates and data assets name. Safe to call more than once.
namespace TolvekCore {

void RegisterUtilTypes();

}  // namespace TolvekCore
