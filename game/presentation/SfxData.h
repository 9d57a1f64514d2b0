#pragma once
// A sound-effect asset: what a gameplay object plays for one moment (a hit, a jump, a door). It
// picks its clip data, fixed or drawn at random from a list, and hands it to PlayFx.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/presentation/SfxClipData.h"

namespace TolvekCore::Audio {

struct SfxData : engine::DataAsset {
  SfxClipData clipData;
  bool useRandomSfxClip = false;
  bool overrideFx = false;  // passed along, not used
  std::vector<SfxClipData> randomClipDataList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("clipData", clipData);
    v("useRandomSfxClip", useRandomSfxClip);
    v("overrideFx", overrideFx);
    v("randomClipDataList", randomClipDataList);
  }

  bool UseRandomSfxClip() const { return useRandomSfxClip; }
  const std::vector<SfxClipData>& RandomClipDataList() const { return randomClipDataList; }

  // Plays a uniformly drawn entry of the random list when asked to (the fixed clip data when
  // that list is empty), else the fixed clip data.
  void PlaySfx();
};

}  // namespace TolvekCore::Audio
