#pragma once
#include "game/flow/SaveRecords.h"

namespace TolvekCore::BindingsHelper {

// The game manager's core record; fails with "Game Manager is not found" or "Core save data is not
// found." when either is missing.
Managers::CoreSaveData& GetCoreSaveData();

}  // namespace TolvekCore::BindingsHelper
