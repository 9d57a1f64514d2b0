#pragma once
// What a tape roll looks like by level: the roll models and the unrolling curve, and the colours.
// Levels beyond the last entry cycle through the entries again (level mod count).
#include <vector>

#include "engine/assets/Curve.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/assets/Template.h"
#include "engine/math/Color.h"

namespace TolvekGame::InGame {

class TapeModel;

// The colours of one roll look. The engine's materials are plain colours, so each material of
// the look is its colour.
class TapeColorData : public engine::DataAsset {
 public:
  engine::Color targetColor = engine::Color::White();  // the trail's tint
  engine::Color tapeMaterial = engine::Color::White();
  engine::Color trailRendererMaterial = engine::Color::White();
  engine::Color ribbonMaterial = engine::Color::White();
  engine::Color lineRendererMaterial = engine::Color::White();

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("targetColor", targetColor);
    v("tapeMaterial", tapeMaterial);
    v("trailRendererMaterial", trailRendererMaterial);
    v("ribbonMaterial", ribbonMaterial);
    v("lineRendererMaterial", lineRendererMaterial);
  }

  engine::Color TargetColor() const { return targetColor; }
  engine::Color TapeMaterial() const { return tapeMaterial; }
  engine::Color TrailRendererMaterial() const { return trailRendererMaterial; }
  engine::Color RibbonMaterial() const { return ribbonMaterial; }
  engine::Color LineRendererMaterial() const { return lineRendererMaterial; }
};

class TapeColorCatalog : public engine::DataAsset {
 public:
  std::vector<engine::AssetRef<TapeColorData>> tapeColorDataList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("tapeColorDataList", tapeColorDataList);
  }

  // Null when the list is empty.
  const TapeColorData* GetTapeColorData(int level) const;
};

class TapeModelCatalog : public engine::DataAsset {
 public:
  // Keys 0 to count - 1; other key sets are an authoring error.
  engine::SerializedDictionary<int, engine::TemplateRef<TapeModel>> levelBasedTapeDict;
  engine::Curve scaleCurve;
  engine::Curve blendPercentCurve;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("levelBasedTapeDict", levelBasedTapeDict);
    v("scaleCurve", scaleCurve);
    v("blendPercentCurve", blendPercentCurve);
  }

  // The model of key level mod count (key `level` itself when the map is empty: none).
  engine::TemplateRef<TapeModel> GetModdedTapeModel(int level) const;
  engine::TemplateRef<TapeModel> GetTapeModelByLevel(int level) const {
    return GetModdedTapeModel(level);
  }
  // The entry of the last key (in map order) not above the level; none if there is none.
  engine::TemplateRef<TapeModel> GetNearestTapeModel(int level) const;
  // The curves at the level, or 1 when a curve has no keys.
  float GetScaleByLevel(int level) const;
  float GetBlendPercent(int level) const;
};

// Level mod count, never negative.
int CycledIndex(int level, size_t count);

}  // namespace TolvekGame::InGame
