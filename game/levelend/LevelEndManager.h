#pragma once
// Placed at the end of a level's road: before its first tick it builds the bonus area there from
// its level-end template, unless the remote switch turns the bonus off. LevelEndController is the
// same component under the name level templates use.
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/levelend/LevelEndType.h"

namespace TolvekGame::LevelEnd {

class LevelEndManager : public engine::Component {
 public:
  bool isDefaultBonus = true;
  engine::TemplateRef<LevelEndTypeBase> levelEndTypeDefault;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("isDefaultBonus", isDefaultBonus);
    v("levelEndTypeDefault", levelEndTypeDefault);
  }

  void SetRemoteVariables();
  // The built bonus area, or null (the switch is off, or not built yet).
  LevelEndTypeBase* Type() const { return _type.Get(); }

  void Start() override;

 private:
  engine::Handle<LevelEndTypeBase> _type;
};

class LevelEndController : public LevelEndManager {};

}  // namespace TolvekGame::LevelEnd
