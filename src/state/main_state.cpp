/*
 * Gives Main two shortcuts that reach through its platform to the system environment and the
 * dialogs, so window code does not have to name them.
 */
#include "state/main_state.h"

namespace setvora {

std::string Main::ProgramFolder() const { return platform.system.ProgramFolder(); }

MessageAnswer Main::ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                const std::string& title) const {
    return platform.dialogs.ShowMessage(text, buttons, icon, title);
}

}  // namespace setvora
