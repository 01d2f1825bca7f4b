#include "platform/win32/win32_dialogs.h"

namespace setvora {
namespace {

UINT IconStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::None:
            break;
    }
    return 0;
}

}  // namespace

MessageAnswer Win32Dialogs::ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                        const std::string& title) {
    const UINT style = (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK) | IconStyle(icon);
    const int answer = MessageBoxA(owner_.handle, text.c_str(), title.c_str(), style);
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    // A box that could not be shown counts as No: nothing is done on the user's behalf.
    return answer == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace setvora
