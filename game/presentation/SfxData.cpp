#include "game/presentation/SfxData.h"

#include "game/presentation/PlayFx.h"
#include "game/util/ListExtensions.h"

namespace TolvekCore::Audio {

void SfxData::PlaySfx() {
  // An empty random list is an authoring slip; the fixed clip keeps the moment audible.
  const bool random = useRandomSfxClip && !randomClipDataList.empty();
  PlayFx::PlaySfx(random ? ListExtensions::TvRandomItem(randomClipDataList) : clipData, overrideFx);
}

}  // namespace TolvekCore::Audio
