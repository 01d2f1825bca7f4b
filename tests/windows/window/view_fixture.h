/*
 * Gives the window tests a MainWindow made from the test program's own module, and a recorder that
 * notes every event it raises, in order, as text. ViewTest connects the recorder before any test
 * body runs, looks up control handles by name and index, and pumps queued messages through
 * ProcessMessage as the program's loop would. onUnload and onSelectBoxClick let a test run its own
 * code inside those two events, just after they are recorded.
 */
#pragma once
// A MainWindow built from the test program's own resources, with its events
// recorded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "window/win32/main_window.h"
#include "window/win32/pictures.h"

namespace setvora::testing {

class RecordingEvents : public MainEvents {
public:
    std::vector<std::string> raised;
    std::function<void()> onUnload;
    std::function<void()> onSelectBoxClick;

    void Load() override { raised.push_back("Load"); }
    void Unload() override {
        raised.push_back("Unload");
        if (onUnload) onUnload();
    }
    void Resize() override { raised.push_back("Resize"); }
    void AddonButtonClick() override { raised.push_back("AddonButtonClick"); }
    void DefaultButtonClick() override { raised.push_back("DefaultButtonClick"); }
    void ManualButtonClick() override { raised.push_back("ManualButtonClick"); }
    void ExitButtonClick() override { raised.push_back("ExitButtonClick"); }
    void SelectBoxClick(int index) override {
        raised.push_back("SelectBoxClick " + std::to_string(index));
        if (onSelectBoxClick) onSelectBoxClick();
    }
    void OrbxBoxClick() override { raised.push_back("OrbxBoxClick"); }
    void HomeLinkClick(int index) override { raised.push_back("HomeLinkClick " + std::to_string(index)); }
    void VersionLabelClick() override { raised.push_back("VersionLabelClick"); }
    void SelectBoxMouseMove(int index) override { raised.push_back("SelectBoxMouseMove " + std::to_string(index)); }
    void PreviewMouseMove() override { raised.push_back("PreviewMouseMove"); }
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() { window.SetEvents(&events); }

    HWND Handle(ControlName name, int index = 0) const { return window.ControlHandle({name, index}); }

    // Handles what is waiting in the queue, as the message loop would.
    void Pump() {
        MSG message;
        // PM_REMOVE drains the queue. WM_QUIT is noted instead of dispatched, and anything still
        // queued after it is handled too.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quitPosted = true;
                continue;
            }
            window.ProcessMessage(message);
        }
    }

    // Members are built in declaration order, so owner exists before window is built with it. The
    // constructor body hands events to the window only after all members exist.
    PictureDecoder decoder;
    WindowOwner owner;
    RecordingEvents events;
    MainWindow window{GetModuleHandleA(nullptr), owner};
    bool quitPosted = false;
};

}  // namespace setvora::testing
