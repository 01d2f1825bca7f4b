#pragma once
// Registers the add-on with the simulator or removes it, through the
// simulator's "-Configure:" command, and shows the state on the register
// button cbAddon and its caption lbButton(0).

#include <string>

#include "state/main_state.h"

namespace setvora {

// "ACTIVATE" or "DEACTIVATE" in any case; any other text only refreshes the
// register button. Runs the configure command when the state asks for it,
// reads the add-on list back into AddonStatus and brings the altitude files in
// line. A "DEACTIVATE" while the add-on is not registered does nothing at all.
void SetAddonRegistration(Main& main, const std::string& action);

// The deregister look while AddonStatus is AddonActive, the register look
// otherwise; cbAddon's tag is "NO" while the picture changes.
void RefreshRegisterButton(Main& main);

// Runs "ACTIVATE" and confirms in a box when the add-on list then reads active.
void RegisterAndConfirm(Main& main);

// The Click of cbAddon: registers, or asks and removes, and reports the outcome.
// Ignored while the button's picture changes.
void AddonButtonClick(Main& main);

}  // namespace setvora
