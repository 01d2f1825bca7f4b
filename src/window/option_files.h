#pragma once
// The nine scenery option files: the table Options, the option boxes set from
// the files at start-up, and the option pass of Save + Exit that renames each
// file into the state its box asks for. A file is active while its name ends
// in ".BGL" in any case.

#include <cstdint>

#include "state/main_state.h"

namespace setvora {

// cbSelect(0) to cbSelect(8); element 0 is the hidden template.
constexpr int SelectBoxCount = 9;
// Entry 0, the traffic library, has no box; it follows boxes 1 and 2.
constexpr int TrafficLibrary = 0;
// The landclass box shows its file inverted: ticked while the file is inactive.
constexpr int LandclassBox = 8;

// Builds Options, finds each option file, ticks its box from the file's state
// or hides the box when the file is missing, and inverts the landclass box.
void LoadOptionFiles(Main& main);

// Unticks a ticked box and ticks a box of any other value; an index outside
// the boxes does nothing.
void InvertOption(Main& main, std::int32_t index);

// Wanted of every entry from the boxes, hidden ones included.
void SetWantedStates(Main& main);

// Renames each option file whose wanted state differs from the state found
// at start-up: on to the stem and ".bgl", off to the stem and ".off".
void SwitchOptionFiles(Main& main);

}  // namespace setvora
