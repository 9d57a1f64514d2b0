#pragma once
// The process's preference store: `preferences.json` in the data folder, opened on first use.
#include "engine/storage/PreferenceStore.h"

namespace engine {

PreferenceStore& Preferences();

}  // namespace engine
