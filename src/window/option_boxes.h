#pragma once
// The option panel's reactions: a box's click marks the configuration as
// changed once start-up is over, the pointer over a box shows its preview and
// over the preview box the overview, and the default button resets the boxes.

#include "state/main_state.h"

namespace setvora {

// "Use FTX GEN Seasions": ticked chooses the "-Orbx" variant files.
constexpr Control SeasonalBox{ControlName::cbOrbx, 0};

// The one way code changes a check box's value: like a user's click, a change
// raises the box's click handling (cbSelect and cbOrbx); the same value does not.
void SetBoxValue(Main& main, Control box, int value);

// The Click event of cbSelect(index), from the user or from SetBoxValue.
void SelectBoxClick(Main& main, int index);
// The Click event of the seasonal box cbOrbx(0). It marks a change as the option
// boxes do, so that closing the window does not silently drop a seasonal choice.
void OrbxBoxClick(Main& main);

// The MouseMove event of cbSelect(index): shows preview pic(index).
void SelectBoxMouseMove(Main& main, int index);
// The MouseMove event of picBack: shows the overview pic(0).
void PreviewMouseMove(Main& main);

// The Click event of btnDefault: seasonal box off, boxes 1 to 7 on, the
// landclass box off (its file wanted active), and Changed set.
void DefaultButtonClick(Main& main);

}  // namespace setvora
