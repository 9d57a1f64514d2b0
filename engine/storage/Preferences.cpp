/*
 * Builds the store once, in a function-local static, after ensuring the folder its file lives in.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/DataFolder.h"

namespace engine {

PreferenceStore& Preferences() {
  static PreferenceStore store = [] {
    DataFolder::Ensure(DataFolder::Path());
    return PreferenceStore(DataFolder::Path() + "/preferences.json");
  }();
  return store;
}

}  // namespace engine
