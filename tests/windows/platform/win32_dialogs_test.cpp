// Message boxes on Wine's desktop (Xvfb): a second thread finds the box by its
// title, reads what it shows and presses a button, as a user would.
#include "platform/win32/win32_dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "wait_until.h"

namespace setvora {
namespace {

// What the answering thread saw; written only by that thread and read only after it has been
// joined.
struct SeenBox {
    bool found = false;
    std::string text;
    HWND owner = nullptr;
    bool hasOk = false, hasYes = false, hasNo = false;
    HICON icon = nullptr;
};

// Waits for the box titled `title`, records it and presses `button`.
class BoxAnswerer {
public:
    BoxAnswerer(std::string title, int button)
        : worker_([this, title = std::move(title), button] { Answer(title, button); }) {}
    ~BoxAnswerer() {
        // Joins when Seen was never called, so the thread never outlives the object it writes
        // into.
        if (worker_.joinable()) worker_.join();
    }
    const SeenBox& Seen() {
        // Call Seen only once: joining a thread that has already been joined throws.
        worker_.join();
        return seen_;
    }

private:
    void Answer(const std::string& title, int button) {
        HWND box = nullptr;
        // #32770 is the dialog window class. The wait lasts up to 10 seconds; if no box appears,
        // found stays false and nothing is pressed.
        if (!testing::WaitUntil([&] { return (box = FindWindowA("#32770", title.c_str())) != nullptr; }, 10000)) return;
        seen_.found = true;
        char text[1024] = {};
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        seen_.text = text;
        seen_.owner = GetWindow(box, GW_OWNER);
        // A button counts only if it exists and is visible.
        seen_.hasOk = GetDlgItem(box, IDOK) && IsWindowVisible(GetDlgItem(box, IDOK));
        seen_.hasYes = GetDlgItem(box, IDYES) && IsWindowVisible(GetDlgItem(box, IDYES));
        seen_.hasNo = GetDlgItem(box, IDNO) && IsWindowVisible(GetDlgItem(box, IDNO));
        const HWND iconControl = GetDlgItem(box, 0x440);
        // The icon is read only from a visible icon control; otherwise it stays null, as the
        // question test expects.
        if (iconControl && IsWindowVisible(iconControl))
            seen_.icon = reinterpret_cast<HICON>(SendMessageA(iconControl, STM_GETICON, 0, 0));
        // Pressed last, so the box closes only after everything has been recorded and ShowMessage
        // can return.
        SendMessageA(GetDlgItem(box, button), BM_CLICK, 0, 0);
    }

    SeenBox seen_;
    std::thread worker_;
};

class Win32DialogsTest : public ::testing::Test {
protected:
    WindowOwner owner;
    // The tests set owner.handle after dialogs is built and expect boxes to use it, so dialogs
    // must read the owner at each call.
    Win32Dialogs dialogs{owner};
};

TEST_F(Win32DialogsTest, QuestionBoxGivesTheAnswerPressed) {
    // One answerer per pass, because ShowMessage blocks until the worker presses the button.
    for (const auto& [button, answer] : {std::pair{IDYES, MessageAnswer::Yes}, std::pair{IDNO, MessageAnswer::No}}) {
        BoxAnswerer answerer("Save before exit", button);
        EXPECT_EQ(dialogs.ShowMessage("All changes will be ignored!\nSave changes before Exit?", MessageButtons::YesNo,
                                      MessageIcon::None, "Save before exit"),
                  answer);
        const SeenBox& seen = answerer.Seen();
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.text, "All changes will be ignored!\nSave changes before Exit?");
        EXPECT_TRUE(seen.hasYes && seen.hasNo);
        EXPECT_FALSE(seen.hasOk);
        EXPECT_EQ(seen.icon, nullptr);
        EXPECT_EQ(seen.owner, nullptr);  // no window shown yet: the box stands alone
    }
}

TEST_F(Win32DialogsTest, ErrorAndInformationBoxesShowTheirIconAndOk) {
    // Each icon kind is paired with the system icon it must show, compared by the handle LoadIconA
    // returns.
    const std::pair<MessageIcon, LPCSTR> icons[] = {{MessageIcon::Error, IDI_HAND},
                                                    {MessageIcon::Information, IDI_ASTERISK}};
    for (const auto& [icon, resource] : icons) {
        BoxAnswerer answerer("Error!", IDOK);
        EXPECT_EQ(dialogs.ShowMessage("Error while file copy from", MessageButtons::Ok, icon, "Error!"),
                  MessageAnswer::Ok);
        const SeenBox& seen = answerer.Seen();
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.hasOk);
        EXPECT_FALSE(seen.hasYes || seen.hasNo);
        EXPECT_EQ(seen.icon, LoadIconA(nullptr, resource));
    }
}

TEST_F(Win32DialogsTest, BoxesAreOwnedByTheWindowOnceItIsShown) {
    // A plain STATIC window stands in for the program window.
    const HWND window = CreateWindowExA(0, "STATIC", "Setvora", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(window);
    owner.handle = window;
    BoxAnswerer answerer("Registration successful", IDOK);
    dialogs.ShowMessage("Done", MessageButtons::Ok, MessageIcon::Information, "Registration successful");
    EXPECT_EQ(answerer.Seen().owner, window);
    // Destroyed only after Seen has joined, so the box is gone before its owner.
    DestroyWindow(window);
}

}  // namespace
}  // namespace setvora
