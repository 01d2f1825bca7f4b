#pragma once
// Message boxes through MessageBoxA, owned by the main window once it is shown.

#include "platform/dialogs.h"
#include "platform/win32/window_owner.h"

namespace setvora {

class Win32Dialogs : public Dialogs {
public:
    explicit Win32Dialogs(const WindowOwner& owner) : owner_(owner) {}

    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                              const std::string& title) override;

private:
    const WindowOwner& owner_;
};

}  // namespace setvora
