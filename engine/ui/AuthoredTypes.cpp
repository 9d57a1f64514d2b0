/*
 * Ties the UI component classes to the names that authored templates use for them. One function
 * does all the registering, inside the initializer of a local static.
 */
#include "engine/ui/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldImage.h"

namespace engine::ui {

void RegisterUITypes() {
  // The language runs this initializer once, even if threads race here, so later calls skip the
  // registrations.
  static const bool registered = [] {
    // The string is the lookup name, so changing one breaks templates that use it.
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<Image>("Image");
    RegisterComponent<Text>("Text");
    RegisterComponent<Button>("Button");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<WorldImage>("WorldImage");
    return true;
  }();
  (void)registered;
}

}  // namespace engine::ui
