#pragma once
// The events that the window and its controls deliver to the program's logic.
// The view raises them on the window's thread; indexes are those of the
// control arrays.

namespace setvora {

class MainEvents {
public:
    virtual ~MainEvents() = default;

    virtual void Load() = 0;    // start-up, before the window is shown
    virtual void Unload() = 0;  // the window is about to close
    virtual void Resize() = 0;  // its size or state changed

    virtual void AddonButtonClick() = 0;
    virtual void DefaultButtonClick() = 0;
    virtual void ManualButtonClick() = 0;
    virtual void ExitButtonClick() = 0;
    virtual void SelectBoxClick(int index) = 0;
    virtual void OrbxBoxClick() = 0;
    virtual void HomeLinkClick(int index) = 0;
    virtual void VersionLabelClick() = 0;

    virtual void SelectBoxMouseMove(int index) = 0;
    virtual void PreviewMouseMove() = 0;
};

}  // namespace setvora
