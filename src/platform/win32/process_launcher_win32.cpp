/*
 * Runs hidden programs and waits for them while the owner window keeps painting. The window is
 * disabled, the wait wakes on either the process handle or a queued message, and waiting messages
 * other than keyboard and mouse input are dispatched. A WM_QUIT seen during the wait is held and
 * posted again afterwards. ShellExecute passes its arguments straight to ShellExecuteA.
 */
#include "platform/win32/process_launcher_win32.h"

#include <shellapi.h>

#include <vector>

#include "platform/win32/unique_handle.h"

// The shell's header names ShellExecuteA "ShellExecute" too; here that is the member.
#undef ShellExecute

namespace setvora {
namespace {

// Disables the owner window for as long as it lives, unless it was disabled already.
class DisabledWindow {
public:
    // EnableWindow returns nonzero when the window was already disabled, so reEnable_ is set only
    // when this object did the disabling. A null window does nothing.
    explicit DisabledWindow(HWND window) : window_(window) { reEnable_ = window_ && !EnableWindow(window_, FALSE); }
    ~DisabledWindow() {
        if (reEnable_) EnableWindow(window_, TRUE);
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    HWND window_;
    bool reEnable_;
};

bool IsInput(UINT message) {
    // Key and mouse message ranges; dropping them is what makes the window take no input while it
    // waits.
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

// Dispatches what is queued but drops keyboard and mouse input; a quit request
// is kept for the caller's message loop.
void DispatchWaitingMessages(bool& quitRequested, WPARAM& quitCode) {
    MSG message;
    // The whole queue is drained: MsgWaitForMultipleObjects reports only messages that arrived
    // since the queue was last checked, so a message left behind would not wake the next wait.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitRequested = true;
            quitCode = message.wParam;
        } else if (!IsInput(message.message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace

bool Win32ProcessLauncher::WaitForEnd(HANDLE process) {
    const DisabledWindow disabled(owner_.handle);
    // The deadline is fixed once, so waking for messages never lengthens the total wait.
    const ULONGLONG deadline = GetTickCount64() + waitLimitMs_;
    bool quitRequested = false;
    WPARAM quitCode = 0;
    bool ended = false;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        const DWORD wait =
            MsgWaitForMultipleObjects(1, &process, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        if (wait == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        // Only WAIT_OBJECT_0 + 1 means messages. A timeout or a failure ends the loop with `ended`
        // false.
        if (wait != WAIT_OBJECT_0 + 1) break;
        DispatchWaitingMessages(quitRequested, quitCode);
    }
    // Posted again so the caller's loop still ends; only the last quit code seen is kept.
    if (quitRequested) PostQuitMessage(static_cast<int>(quitCode));
    return ended;
}

RunResult Win32ProcessLauncher::RunHidden(const std::string& executable, const std::string& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line, so it gets its own copy.
    std::vector<char> text(commandLine.begin(), commandLine.end());
    text.push_back('\0');

    RunResult result;
    // CREATE_NO_WINDOW keeps a console program's console hidden, and SW_HIDE hides a GUI program's
    // first window.
    if (!CreateProcessA(executable.c_str(), text.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &started)) {
        const DWORD error = GetLastError();
        // Substituted for a zero error so that a failed start never reports 0, which means
        // success.
        result.error = error != 0 ? error : ERROR_GEN_FAILURE;
        return result;
    }
    // Both handles are owned here and closed on return, after the wait.
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    result.started = true;
    // timedOut is also true when the wait failed rather than timed out.
    result.timedOut = !WaitForEnd(process.Get());
    return result;
}

void Win32ProcessLauncher::ShellExecute(bool ownedByWindow, const std::string& verb, const std::string& file,
                                        const std::optional<std::string>& parameters, const std::string& workingFolder,
                                        int showState) {
    ShellExecuteA(ownedByWindow ? owner_.handle : nullptr, verb.c_str(), file.c_str(),
                  parameters ? parameters->c_str() : nullptr, workingFolder.c_str(), showState);
}

}  // namespace setvora
