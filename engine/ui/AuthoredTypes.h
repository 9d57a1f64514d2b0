#pragma once
// The UI components a template can author, registered under their type names: Canvas,
// RectTransform, Image, Text, Button, Slider, CanvasGroup, HorizontalLayoutGroup,
// VerticalLayoutGroup and WorldImage.

namespace engine::ui {

// Safe to call any number of times; the first call registers.
void RegisterUITypes();

}  // namespace engine::ui
