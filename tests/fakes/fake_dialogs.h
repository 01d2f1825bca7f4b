#pragma once
// Records every message box and answers from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace setvora::testing {

struct ShownMessage {
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;
    std::string title;
};

class FakeDialogs : public Dialogs {
public:
    std::vector<ShownMessage> shown;
    // Answers for Yes/No boxes, taken in order; when none is left, the answer is No.
    std::deque<MessageAnswer> answers;
    // Runs while the box is "open", before it is answered.
    std::function<void(const ShownMessage&)> onShow;

    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                              const std::string& title) override {
        shown.push_back({text, buttons, icon, title});
        if (onShow) onShow(shown.back());
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (answers.empty()) return MessageAnswer::No;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const ShownMessage& message : shown) titles.push_back(message.title);
        return titles;
    }
};

}  // namespace setvora::testing
