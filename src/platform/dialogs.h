#pragma once
// Message boxes: modal; they stand alone until the window is shown, and are
// owned by the window from then on.

#include <string>

namespace setvora {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Error, Information };
enum class MessageAnswer { Ok, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A line feed in `text` starts a new line.
    virtual MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                      const std::string& title) = 0;
};

}  // namespace setvora
