#pragma once
// The camera vocabulary shared by both camera managers: the camera states (an animator state of
// the same name picks each state's virtual camera) and the camera positions authored per screen
// shape.
#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"

namespace TolvekCore::Managers {

enum class TolvekCameraState {
  Preparing = 0,  // before the first tap
  Start = 1,
  Game = 2,  // running
  BeforeBonus = 3,
  Bonus = 4,  // the level-end bonus
  Finish = 5,
  Special1 = 6,  // a ramp jump that asks for it
  Special2 = 7,  // the podium win, and the simulation state
  Special3 = 8,
};

// The camera's world position for one screen shape (width / height).
struct AspectRatioData {
  float ratio = 0.5f;
  engine::Vector3 position;

  float Ratio() const { return ratio; }
  engine::Vector3 Position() const { return position; }

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("ratio", ratio);
    v("position", position);
  }
};

struct AspectRatioValues {
  AspectRatioData aspect1{0.5f, {}};
  AspectRatioData aspect2{9.0f / 19.0f, {}};  // a 1080 x 2280 phone
  AspectRatioData aspect3{0.5f, {}};
  AspectRatioData aspect4{0.75f, {}};  // a 3 x 4 tablet

  std::array<const AspectRatioData*, 4> GetAllAspectData() const {
    return {&aspect1, &aspect2, &aspect3, &aspect4};
  }
  // The entry whose ratio is closest to `aspect`; on a tie the earlier one.
  const AspectRatioData& Closest(float aspect) const;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("aspect1", aspect1);
    v("aspect2", aspect2);
    v("aspect3", aspect3);
    v("aspect4", aspect4);
  }
};

}  // namespace TolvekCore::Managers

template <>
struct engine::EnumNames<TolvekCore::Managers::TolvekCameraState> {
  using S = TolvekCore::Managers::TolvekCameraState;
  static constexpr EnumName<S> values[] = {
      {S::Preparing, "Preparing"},     {S::Start, "Start"},       {S::Game, "Game"},
      {S::BeforeBonus, "BeforeBonus"}, {S::Bonus, "Bonus"},       {S::Finish, "Finish"},
      {S::Special1, "Special1"},       {S::Special2, "Special2"}, {S::Special3, "Special3"},
  };
};

namespace TolvekCore::Managers {
inline std::string_view CameraStateName(TolvekCameraState state) {
  return engine::EnumToName(state);
}
}  // namespace TolvekCore::Managers
