#pragma once
// A number as the shop and the bar show it: the shortest decimal that reads back as the same
// float, without an exponent for everyday magnitudes ("150", "0.1", "12.5").
#include <string>

namespace TolvekGame::InGame {

std::string NumberText(float value);

}  // namespace TolvekGame::InGame
