// Names for assistive tools where the window's own texts give none: the
// toolbar buttons whose captions are the form's component names (Load,
// Save, Fill), the neutral button's misspelt caption and the toolbar's
// extension button. A screen reader otherwise reads "ToolButton6"; the
// captions on screen stay the form's own. Every button's tooltip is its
// description.
#pragma once

namespace veldra {

class TfrmMapEdit;

void NameForAssistiveTools(TfrmMapEdit& window);

}  // namespace veldra
