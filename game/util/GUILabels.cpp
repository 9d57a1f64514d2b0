#include "game/util/GUILabels.h"

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/Time.h"
#include "engine/storage/AtomicFile.h"
#include "game/util/GUILabelHelper.h"

namespace TolvekCore::Debugging {

namespace {

constexpr const char* kSizeSuffixes[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
constexpr int kSuffixCount = static_cast<int>(std::size(kSizeSuffixes));

// Half to even at `decimals`, as the size test rounds.
double RoundToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// Commas between each group of three digits of the whole part.
std::string WithGroupSeparators(const std::string& number) {
  const size_t point = number.find('.');
  const size_t wholeDigits = point == std::string::npos ? number.size() : point;
  std::string grouped;
  for (size_t i = 0; i < wholeDigits; ++i) {
    if (i > 0 && (wholeDigits - i) % 3 == 0) grouped += ',';
    grouped += number[i];
  }
  return grouped + number.substr(wholeDigits);
}

// The process's resident memory in bytes, where the system tells it; -1 elsewhere.
int64_t ResidentBytes() {
  std::string statm;
  if (engine::AtomicFile::Read("/proc/self/statm", statm) != engine::AtomicFile::ReadResult::Ok) {
    return -1;
  }
  long long pages = 0;
  long long resident = 0;
  if (std::sscanf(statm.c_str(), "%lld %lld", &pages, &resident) != 2) return -1;
  return resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::string GUILabelFPS::FormatFps(float smoothedFrameTime) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.0 / static_cast<double>(smoothedFrameTime));
  return text;
}

void GUILabelFPS::Update() {
  _smoothedFrameTime += (engine::Time::DeltaTime() - _smoothedFrameTime) * 0.1f;
  if (!GUILabelHelper::CanUseGUITool) return;
  GUILabelHelper::UpdateGUI(FormatFps(_smoothedFrameTime), LabelID);
}

std::string GUILabelMemory::SizeSuffix(int64_t value, int decimalPlaces) {
  // Through unsigned, so the most negative value has a magnitude too.
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  double shown = static_cast<double>(magnitude);
  int suffix = 0;
  while (suffix + 1 < kSuffixCount && RoundToEven(shown, decimalPlaces) >= 1000.0) {
    shown /= 1024.0;
    ++suffix;
  }
  char number[64];
  std::snprintf(number, sizeof number, "%.*f", decimalPlaces < 0 ? 0 : decimalPlaces, shown);
  return std::string(value < 0 ? "-" : "") + WithGroupSeparators(number) + " " +
         kSizeSuffixes[suffix];
}

void GUILabelMemory::Update() {
  if (!GUILabelHelper::CanUseGUITool) return;
  // The engine keeps no texture, mesh or collector counters; the resident size stands for the
  // total where the system reports it.
  const int64_t resident = ResidentBytes();
  if (resident >= 0) GUILabelHelper::UpdateGUI(SizeSuffix(resident), TotalReservedLabel);
}

}  // namespace TolvekCore::Debugging
