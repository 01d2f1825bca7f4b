#pragma once
// The window's remaining reactions: the question about unsaved changes when it
// closes, keeping it out of the maximised state, the home-page link, the manual
// button and the version label; and the two operations MinimizeWindow and
// ConfirmCancel.

#include <string>

#include "state/main_state.h"

namespace setvora {

// The Unload event: while Changed is set, asks whether to save, and Yes runs
// Save + Exit. The close itself is never cancelled.
void UnloadMain(Main& main);

// The Resize event: a maximised window goes back to the normal state.
void ResizeMain(Main& main);

// The maker's home page, fixed when the program is built; empty: no link.
const std::string& HomePageAddress();

// The Click event of lbHome(index): opens the home page.
void HomeLinkClick(Main& main, int index);
// The same with the address given, which HomeLinkClick takes from HomePageAddress.
void OpenHomePage(Main& main, int index, const std::string& address);

// The Click event of btnManual: opens the manual when its file exists.
void ManualButtonClick(Main& main);

// The Click event of lbVersion.
void VersionLabelClick(Main& main);

void MinimizeWindow(Main& main);

// Ends the program; while Changed is set, only after Yes to a question.
void ConfirmCancel(Main& main);

}  // namespace setvora
