// The adjustment hook: fits a window's text fonts or push buttons to the
// build at hand. Three variants, each under a build switch, tested in this
// order; the first one switched on runs, and with all off (this build) the
// window stays as its layout made it.
#pragma once

#include "build_settings.h"

class Window;

namespace MiscUtilities {

// The switches; by default this build's.
struct AdjustGUISettings {
  bool TextFonts = BuildSettings::AdjustGUITextFonts;    // text controls: Geneva at 10 points
  bool ButtonsBy4 = BuildSettings::AdjustGUIButtonsBy4;  // push buttons 2 up, 4 taller
  bool ButtonsBy8 = BuildSettings::AdjustGUIButtonsBy8;  // push buttons 4 up, 8 taller
};

void AdjustGUI(Window& w, const AdjustGUISettings& settings = AdjustGUISettings());

}  // namespace MiscUtilities
