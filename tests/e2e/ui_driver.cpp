/*
 * Drives another process's windows with plain Win32 calls. Top-level windows are found by
 * enumerating every window and keeping those whose thread belongs to the stored process id, then
 * filtering by visibility, class and caption; controls are found by enumerating children. Each
 * wait goes through WaitUntil, polling until the condition holds or the limit passes. Clicks and
 * closes are posted, so a modal box the program opens in its handler cannot block the test, and
 * reads use timed sends, so a hung window cannot hang it.
 */
#include "ui_driver.h"

namespace setvora::e2e {
namespace {

constexpr int MessageTextId = 0xFFFF;  // the static that holds a message box's text
constexpr char DialogClass[] = "#32770";
constexpr char WindowCaptionStart[] = "Setvora for ";

std::string ClassName(HWND window) {
    char name[256] = "";
    // GetClassNameA cuts a longer name to fit and keeps the buffer terminated; 256 characters is
    // the limit for class names.
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool HasVisibleButton(HWND box, int id) {
    const HWND button = GetDlgItem(box, id);
    // A button that exists but is hidden does not count.
    return button && IsWindowVisible(button);
}

struct ControlQuery {
    std::string className;
    std::string text;
    HWND found = nullptr;
};

BOOL CALLBACK MatchControl(HWND child, LPARAM parameter) {
    auto* query = reinterpret_cast<ControlQuery*>(parameter);
    // The class is compared without regard to case and the text exactly; TRUE keeps the
    // enumeration going.
    if (lstrcmpiA(ClassName(child).c_str(), query->className.c_str()) != 0 || WindowText(child) != query->text)
        return TRUE;
    query->found = child;
    // FALSE stops the enumeration at the first match, so when several controls match, the first in
    // enumeration order is returned.
    return FALSE;
}

struct ProcessWindows {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter) {
    auto* query = reinterpret_cast<ProcessWindows*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Every top-level window on the desktop is visited; only those of the started process are
    // kept.
    if (owner == query->processId) query->windows.push_back(window);
    return TRUE;
}

}  // namespace

std::string WindowText(HWND window) {
    char text[2048] = "";
    // Across processes WM_GETTEXT reads a control's text; a hung window gives "".
    DWORD_PTR length = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &length);
    // length is the count WM_GETTEXT returned; it stays 0 when the send fails or times out, giving
    // an empty string, and a longer text comes back cut to 2047 characters.
    return std::string(text, length);
}

SetvoraProcess::SetvoraProcess(const std::string& exePath, const std::string& arguments) {
    // The path is quoted so that a folder with spaces stays one argument; any arguments follow
    // after a single space.
    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    // The executable's own folder becomes the working folder of the new process.
    const std::string folder = exePath.substr(0, exePath.find_last_of('\\'));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The command line goes in as a writable buffer, as CreateProcessA may change it. On failure
    // process_ stays empty and id_ stays 0, so WaitForExit gives none.
    if (!CreateProcessA(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &info))
        return;
    // Only the process handle is kept, for waits and the exit code.
    CloseHandle(info.hThread);
    process_ = UniqueKernelHandle(info.hProcess);
    id_ = info.dwProcessId;
}

SetvoraProcess::~SetvoraProcess() {
    // A test that failed half-way leaves no program of ours behind.
    if (process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.Get(), 99);
        // TerminateProcess returns before the process has gone; this wait lets it finish ending,
        // up to the usual limit.
        WaitForSingleObject(process_.Get(), WaitLimitMs);
    }
}

std::optional<DWORD> SetvoraProcess::WaitForExit(DWORD limitMs) {
    // A timeout or failed wait gives none; for example, a box still open keeps the process alive,
    // and none compares unequal to 0u.
    if (!process_ || WaitForSingleObject(process_.Get(), limitMs) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

std::vector<HWND> SetvoraProcess::TopLevelWindows() const {
    ProcessWindows query{id_, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&query));
    return query.windows;
}

HWND SetvoraProcess::WaitForWindow(DWORD limitMs) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindows()) {
                // The last matching window in enumeration order is kept; message boxes are
                // excluded by their dialog class even if a caption matched.
                if (IsWindowVisible(window) && ClassName(window) != DialogClass &&
                    WindowText(window).rfind(WindowCaptionStart, 0) == 0)
                    found = window;
            }
            return found != nullptr;
        },
        limitMs);
    return found;
}

MessageBoxSeen SetvoraProcess::WaitForBox(const std::string& title, DWORD limitMs) const {
    MessageBoxSeen seen;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindows()) {
                // Only visible dialogs of this process whose caption equals the title exactly.
                if (IsWindowVisible(window) && ClassName(window) == DialogClass && WindowText(window) == title)
                    seen.handle = window;
            }
            return seen.handle != nullptr;
        },
        limitMs);
    // At the limit only the null handle comes back; callers assert on it before reading the other
    // fields.
    if (!seen.handle) return seen;
    seen.title = title;
    char text[4096] = "";
    // The box's text is read from the static with this id; GetDlgItemTextA sends WM_GETTEXT to it.
    GetDlgItemTextA(seen.handle, MessageTextId, text, sizeof text);
    seen.text = text;
    // The owner is read while the box still stands, so ownerVisible tells whether the window was
    // shown behind it.
    seen.owner = GetWindow(seen.handle, GW_OWNER);
    seen.ownerVisible = seen.owner && IsWindowVisible(seen.owner);
    // Both buttons must be visible for hasYesNo.
    seen.hasYesNo = HasVisibleButton(seen.handle, IDYES) && HasVisibleButton(seen.handle, IDNO);
    seen.hasOk = HasVisibleButton(seen.handle, IDOK);
    return seen;
}

std::vector<std::string> SetvoraProcess::OpenBoxTitles() const {
    std::vector<std::string> titles;
    for (HWND window : TopLevelWindows()) {
        if (IsWindowVisible(window) && ClassName(window) == DialogClass) titles.push_back(WindowText(window));
    }
    return titles;
}

bool Answer(const MessageBoxSeen& box, int buttonId) {
    const HWND button = GetDlgItem(box.handle, buttonId);
    if (!button) return false;
    // Posted, so the test does not wait inside the program's handler, which may itself open a box;
    // success means the box window is destroyed within the wait limit.
    PostMessageA(button, BM_CLICK, 0, 0);
    return WaitUntil([&] { return !IsWindow(box.handle); });
}

HWND FindControl(HWND top, const std::string& className, const std::string& text) {
    ControlQuery query{className, text};
    // The enumeration covers children at every depth.
    EnumChildWindows(top, MatchControl, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND WaitForVisibleControl(HWND top, const std::string& className, const std::string& text) {
    HWND found = nullptr;
    const bool visible = WaitUntil([&] {
        found = FindControl(top, className, text);
        return found && IsWindowVisible(found);
    });
    // A control that is found but not shown by the limit also gives null.
    return visible ? found : nullptr;
}

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

int CheckState(HWND box) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(box, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
    // Anything but BST_CHECKED, including an indeterminate state or a timed-out send, reads as 0.
    return state == BST_CHECKED ? 1 : 0;
}

// The real pointer moves: a message posted in its place would leave the pointer
// where it was, and the system's own moves (as windows appear and change under
// it) would then point the program at whatever lies there.
void PointAt(HWND control) {
    // Four pixels into the client area, so the pointer lands inside the control and not on its
    // edge.
    POINT inside{4, 4};
    ClientToScreen(control, &inside);
    SetCursorPos(inside.x, inside.y);
}

// WM_CLOSE takes the same path as the close box, so the program's close question can appear.
void AskToClose(HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }

}  // namespace setvora::e2e
