#pragma once
// Drives a running Setvora.exe from outside, the way a user does: finds its
// window by caption and its message boxes by title, reads what they say,
// answers them and clicks or points at controls found by their text. Every
// wait polls with a time limit.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"
#include "wait_until.h"

namespace setvora::e2e {

using testing::WaitLimitMs;
using testing::WaitUntil;

std::string WindowText(HWND window);

// A message box as it stood on the screen.
struct MessageBoxSeen {
    HWND handle = nullptr;
    std::string title;
    std::string text;
    HWND owner = nullptr;       // null: it stands alone
    bool ownerVisible = false;  // whether its owner window was shown behind it
    bool hasYesNo = false;
    bool hasOk = false;
};

// One Setvora.exe started with a command line; ended when the object goes if
// it still runs.
class SetvoraProcess {
public:
    SetvoraProcess(const std::string& exePath, const std::string& arguments);
    ~SetvoraProcess();
    SetvoraProcess(const SetvoraProcess&) = delete;
    SetvoraProcess& operator=(const SetvoraProcess&) = delete;

    DWORD Id() const { return id_; }

    // The exit code once the process has ended, none when it still runs at the limit.
    std::optional<DWORD> WaitForExit(DWORD limitMs = WaitLimitMs);

    // The shown main window (caption beginning "Setvora for "), or null at the limit.
    HWND WaitForWindow(DWORD limitMs = WaitLimitMs) const;
    // The visible message box of this process with the given title, or one
    // with a null handle at the limit.
    MessageBoxSeen WaitForBox(const std::string& title, DWORD limitMs = WaitLimitMs) const;
    // The titles of the message boxes that stand open now.
    std::vector<std::string> OpenBoxTitles() const;

private:
    std::vector<HWND> TopLevelWindows() const;

    UniqueKernelHandle process_;
    DWORD id_ = 0;
};

// Presses a button of a message box (IDYES, IDNO, IDOK) and waits until the box has gone.
bool Answer(const MessageBoxSeen& box, int buttonId);

// The child control (at any depth) of the window class with this text; null when there is none.
HWND FindControl(HWND top, const std::string& className, const std::string& text);
// A control with this text as above, polled until it is visible; null when it is not by the limit.
HWND WaitForVisibleControl(HWND top, const std::string& className, const std::string& text);

// A click as a user's: posted, so that the program may open a modal box in its handler.
void Click(HWND button);
// 0 unticked, 1 ticked.
int CheckState(HWND box);
// The pointer moving over a control (the real pointer, as a user's hand moves it).
void PointAt(HWND control);
// Asks the window to close, as its close box does.
void AskToClose(HWND window);

}  // namespace setvora::e2e
