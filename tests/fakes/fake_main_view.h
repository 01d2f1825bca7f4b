/*
 * Keeps what the logic sets on controls in maps keyed by control name and index, and counts
 * arrange, close and picture calls, so a test can read the state back. Controls with nothing
 * stored fall back to fixed defaults.
 */
#pragma once
// Records what the logic sets on the window's controls.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "state/main_view.h"

namespace setvora::testing {

class FakeMainView : public MainView {
public:
    FakeMainView() {
        // As designed: option boxes 1 to 7 and the template box 0 start hidden.
        for (int i = 0; i <= 7; ++i) visible_[Key({ControlName::cbSelect, i})] = false;
    }

    std::string windowCaption;
    int arrangeCalls = 0;
    bool shown = false;
    int closeRequests = 0;
    WindowState state = WindowState::Normal;
    int pictureAssignments = 0;
    std::function<void()> onClose;  // the window's close handling, when a test wires it

    void ArrangeControls() override { ++arrangeCalls; }
    void SetWindowCaption(const std::string& caption) override { windowCaption = caption; }
    void SetCaption(Control control, const std::string& caption) override { captions_[Key(control)] = caption; }
    void SetVisible(Control control, bool visible) override { visible_[Key(control)] = visible; }
    // An unset box reads 0, and operator[] stores that 0 under its key.
    int CheckValue(Control box) override { return checks_[Key(box)]; }
    void SetCheckValue(Control box, int value) override { checks_[Key(box)] = value; }
    // pictures_ holds only the last source per target; pictureAssignments counts every call,
    // repeats included.
    void SetPicture(Control target, Control source) override {
        ++pictureAssignments;
        pictures_[Key(target)] = source;
    }
    void ShowWindow() override { shown = true; }
    // The request is counted before onClose runs, so the handler already sees the new count.
    void CloseWindow() override {
        ++closeRequests;
        if (onClose) onClose();
    }
    WindowState GetWindowState() override { return state; }
    void SetWindowState(WindowState newState) override { state = newState; }

    std::string Caption(Control control) const { return Lookup(captions_, control, std::string()); }
    // A control never set reads as visible, except those hidden by the constructor.
    bool Visible(Control control) const { return Lookup(visible_, control, true); }
    std::optional<Control> Picture(Control control) const {
        const auto it = pictures_.find(Key(control));
        return it == pictures_.end() ? std::nullopt : std::optional<Control>(it->second);
    }

private:
    using ControlKey = std::pair<int, int>;
    static ControlKey Key(Control control) { return {static_cast<int>(control.name), control.index}; }
    template <typename Map, typename Value>
    static Value Lookup(const Map& map, Control control, Value fallback) {
        const auto it = map.find(Key(control));
        return it == map.end() ? fallback : it->second;
    }

    std::map<ControlKey, std::string> captions_;
    std::map<ControlKey, bool> visible_;
    std::map<ControlKey, int> checks_;
    std::map<ControlKey, Control> pictures_;
};

}  // namespace setvora::testing
