#pragma once
// Registers the presentation's authorable components and data assets by name; calling it again
// does nothing.
namespace TolvekGame {
void RegisterPresentationTypes();
}
