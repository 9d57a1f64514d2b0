#pragma once
// The shortest decimal text that reads back as the same number: 0.1f as "0.1", 2.0 as "2", 1e-7 as
// "1e-07" (printf's %g form). With `plain`, everyday magnitudes (1e-5 up to 1e15) are written
// without an exponent: "0.00001", "30".
#include <string>

namespace engine {

std::string ShortestDecimal(float value);
std::string ShortestDecimal(double value, bool plain = false);

// The double that ShortestDecimal(value) reads back as: a JSON writer given it prints the float
// short (0.1f as 0.1, not 0.100000001). Infinities and NaN stay as they are.
double ShortDouble(float value);

}  // namespace engine
