/*
 * Ties ease types to their authored names in a compile-time table, kept apart from the curves so
 * that code which just evaluates them need not include it.
 */
#pragma once
// Ease curves are authored by name ("OutQuad", "InOutBack"), the names of EaseType.
#include "engine/core/EnumNames.h"
#include "engine/math/Easing.h"

// Has to be seen before the first use of EnumNames for EaseType, since a specialization declared
// after that is ill-formed.
template <>
struct engine::EnumNames<engine::EaseType> {
  using E = engine::EaseType;
  // The strings are what authored data holds, so changing one breaks data that uses it. Default
  // has its own entry although it evaluates the same as OutQuad.
  static constexpr EnumName<E> values[] = {
      {E::Linear, "Linear"},
      {E::InSine, "InSine"},
      {E::OutSine, "OutSine"},
      {E::InOutSine, "InOutSine"},
      {E::InQuad, "InQuad"},
      {E::OutQuad, "OutQuad"},
      {E::InOutQuad, "InOutQuad"},
      {E::InCubic, "InCubic"},
      {E::OutCubic, "OutCubic"},
      {E::InOutCubic, "InOutCubic"},
      {E::InQuart, "InQuart"},
      {E::OutQuart, "OutQuart"},
      {E::InOutQuart, "InOutQuart"},
      {E::InQuint, "InQuint"},
      {E::OutQuint, "OutQuint"},
      {E::InOutQuint, "InOutQuint"},
      {E::InExpo, "InExpo"},
      {E::OutExpo, "OutExpo"},
      {E::InOutExpo, "InOutExpo"},
      {E::InCirc, "InCirc"},
      {E::OutCirc, "OutCirc"},
      {E::InOutCirc, "InOutCirc"},
      {E::InElastic, "InElastic"},
      {E::OutElastic, "OutElastic"},
      {E::InOutElastic, "InOutElastic"},
      {E::InBack, "InBack"},
      {E::OutBack, "OutBack"},
      {E::InOutBack, "InOutBack"},
      {E::InBounce, "InBounce"},
      {E::OutBounce, "OutBounce"},
      {E::InOutBounce, "InOutBounce"},
      {E::Flash, "Flash"},
      {E::InFlash, "InFlash"},
      {E::OutFlash, "OutFlash"},
      {E::InOutFlash, "InOutFlash"},
      {E::Default, "Default"},
  };
};
