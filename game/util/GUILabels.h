#pragma once
// Label sources for the on-screen board: the frame rate and the process's memory. They report
// every frame; with the board off (this game) the reports change nothing.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace TolvekCore::Debugging {

class GUILabelFPS final : public engine::Component {
 public:
  static constexpr const char* LabelID = "FPS";

  // The smoothed frame rate with two decimals ("59.94").
  static std::string FormatFps(float smoothedFrameTime);

  void Update() override;

 private:
  float _smoothedFrameTime = 0.0f;
};

class GUILabelMemory final : public engine::Component {
 public:
  static constexpr const char* TotalReservedLabel = "Total Reserved Memory";
  static constexpr const char* GcReservedLabel = "GC Reserved Memory";
  static constexpr const char* TextureLabel = "Texture Memory";
  static constexpr const char* MeshLabel = "Mesh Memory";

  // "1.5 KB", "999.0 bytes", "2.0 MB": divided by 1024 while the value, rounded to
  // `decimalPlaces`, is at least 1000; negative values get a leading "-"; thousands are
  // separated by commas.
  static std::string SizeSuffix(int64_t value, int decimalPlaces = 1);

  void Update() override;
};

}  // namespace TolvekCore::Debugging
