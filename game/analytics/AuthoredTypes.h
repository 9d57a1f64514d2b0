#pragma once
// Registers the analytics components that scene and manager files name.
namespace TolvekCore {

void RegisterAnalyticsTypes();

}  // namespace TolvekCore
