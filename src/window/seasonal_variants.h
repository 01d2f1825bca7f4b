#pragma once
// The seasonal "-Orbx" variant files of the scenery folder and their normal
// counterparts: listed at start-up, and switched by Save + Exit so that the
// variants are active while the seasonal box is ticked and the normal files
// while it is not.

#include <string>

#include "state/main_state.h"

namespace setvora {

// A scenery file name cut at its first ".": the head before it and the
// extension from it on. A name without "." is all head, with no extension,
// and counts as inactive like any extension other than ".BGL".
struct SplitName {
    std::string head;
    std::string extension;
};
SplitName SplitAtFirstDot(const std::string& name);

// The head with every "-Orbx", in any case, taken out.
std::string VariantBase(const std::string& head);

// Fills OrbxFiles from the scenery folder and ticks the seasonal box when a
// variant's name holds ".BGL".
void ListSeasonalVariants(Main& main);

// The variant pass. False when a variant's counterpart is missing, after the
// error box; the variants before it stay switched and those after it are not
// touched.
bool SwitchSeasonalVariants(Main& main);

}  // namespace setvora
