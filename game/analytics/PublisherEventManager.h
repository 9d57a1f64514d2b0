#pragma once
// Makes each started level close with exactly one completed or failed report.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/ManagerBase.h"

namespace TolvekCore::Managers {

class PublisherEventManager : public ManagerBase {
 public:
  // The saved (zero-based) level number, or nothing when there is no game manager: then the
  // reports are skipped but the open flag still changes. The game manager bindings set it to
  // the game manager's core record; without a source there is no number.
  using LevelNumberSource = std::function<std::optional<int32_t>()>;

  void Construct() override;

  // The level object was created (the game manager bindings call it on its awake message).
  void LevelStarted();
  // The game manager's win list, before the win save actions.
  void LevelWinCase();
  // The game manager's fail list, after the fail save actions.
  void LevelFailCase();

  bool IsLevelStarted() const { return _isLevelStarted; }

  void SetLevelNumberSource(LevelNumberSource source) { _savedLevelNumber = std::move(source); }

 private:
  std::optional<int32_t> ShownLevel() const;

  LevelNumberSource _savedLevelNumber;
  bool _isLevelStarted = false;
};

}  // namespace TolvekCore::Managers
