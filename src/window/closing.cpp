#include "window/closing.h"

#include "platform/file_system.h"
#include "window/save_and_exit.h"

namespace setvora {
namespace {

// Shown normally: a viewer that honours a hidden show state would open
// invisibly, and the link or button would seem dead.
void OpenWithShell(Main& main, const std::string& file) {
    main.platform.launcher.ShellExecute(true, "open", file, std::nullopt, "", ShowNormal);
}

}  // namespace

void UnloadMain(Main& main) {
    // A close that Save + Exit starts from inside this question (after a
    // missing counterpart) lets the window close without asking again.
    if (main.Closing || !main.Changed) return;
    main.Closing = true;
    const MessageAnswer answer = main.ShowMessage("All changes will be ignored! Save changes before Exit?",
                                                  MessageButtons::YesNo, MessageIcon::None, "Save before exit");
    if (answer == MessageAnswer::Yes) SaveAndExit(main);
    main.Closing = false;
}

void ResizeMain(Main& main) {
    if (main.view.GetWindowState() == WindowState::Maximized) main.view.SetWindowState(WindowState::Normal);
}

const std::string& HomePageAddress() {
    static const std::string address = SETVORA_HOME_PAGE;
    return address;
}

void HomeLinkClick(Main& main, int index) { OpenHomePage(main, index, HomePageAddress()); }

void OpenHomePage(Main& main, int index, const std::string& address) {
    if (index != 0 || address.empty()) return;
    OpenWithShell(main, address);
}

void ManualButtonClick(Main& main) {
    const std::string path = main.ProgramFolder() + "\\" + main.ManualFile;
    // The file may have gone since start-up showed the button.
    if (FirstMatch(main.platform.files, path).empty()) return;
    OpenWithShell(main, path);
}

void VersionLabelClick(Main&) {}

void MinimizeWindow(Main& main) { main.view.SetWindowState(WindowState::Minimized); }

void ConfirmCancel(Main& main) {
    if (main.Changed &&
        main.ShowMessage("All changes will be ignored! Cancel without save changes?", MessageButtons::YesNo,
                         MessageIcon::None, "Cancel Configuration") != MessageAnswer::Yes)
        return;
    main.platform.system.EndProgram();
}

}  // namespace setvora
