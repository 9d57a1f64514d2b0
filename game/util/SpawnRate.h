#pragma once
// A bag of counts that draws indices at random: index i comes out countList[i] times in every
// round of total draws, then the bag refills. The percentage forms weigh the indices that still
// have counts left by given (or stored) weights instead.
#include <cstdint>
#include <map>
#include <vector>

namespace TolvekCore::Essential {

class SpawnRate {
 public:
  static constexpr int kNothingChosen = 99;

  explicit SpawnRate(const std::vector<int32_t>& countList);

  // Draws an index by the remaining counts; with an empty bag (a total of 0) returns 0 without
  // drawing.
  int Get();
  // Restores every count.
  void Reset();
  // Draws among the indices with counts left, weighted by `percents` (index by index); weights
  // adding up to 0 are replaced by the remaining counts. 99 when nothing was chosen.
  int Get(std::vector<float>& percents);
  void SetNewRatio(std::vector<float> percents) { _ratio = std::move(percents); }
  int GetWithRatio() { return Get(_ratio); }
  // Takes one of `index` out of the bag when it has one left.
  bool TryGetSpecificCount(int index);
  // Puts one of `index` back when it was drawn this round.
  bool TryGiveBack(int index);

  int Remaining(int index) const;
  int Total() const { return _total; }
  int Drawn() const { return _drawn; }

 private:
  void Take(int index);

  std::map<int, int32_t> _remaining;
  std::map<int, int32_t> _initial;
  std::vector<float> _ratio;
  int _drawn = 0;
  int _total = 0;
};

}  // namespace TolvekCore::Essential
