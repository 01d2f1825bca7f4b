/*
 * Holds the designed window as a flat list of control designs plus a separate tab order, and
 * rearranges it for the running window. Layout finds controls by name and index with a linear
 * search and counts control arrays. The tab order is a vector in which a control's position is its
 * place. ArrangeControls sets the working window size and places the two panels. It then fixes the
 * focus order of the seasonal box, the option boxes and the four buttons, and finally copies the
 * window's colours onto the controls.
 */
#include "window/layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace setvora {

namespace {

// Replaces the whole place, so all four values in twips must be given.
void MoveTo(Layout& layout, Control control, int left, int top, int width, int height) {
    layout[control].place = {left, top, width, height};
}

// Orders the option boxes by their top, lowest on screen first, with tab
// indexes that count down: the box nearest the panel's top ends up first.
void OrderOptionBoxes(Layout& layout) {
    const int count = layout.Count(ControlName::cbSelect);
    // 9000 lies above every designed box top, so the first pass can pick the box lowest on screen.
    int limit = 9000;
    // With cbSelect(0..8), count is 9 and next starts at 10: cbSelect(7) at top 3375 goes to place
    // 10, cbSelect(6) to 9, and so on down to cbSelect(8) at top 450, which goes to place 3.
    int next = count + 1;
    for (;;) {
        // Because best starts at 0, a box with top 0 is never chosen.
        int best = 0;
        std::optional<int> chosen;
        // Index 0 is the template box and is skipped. Each pass resets every other box's left to
        // 45.
        for (int i = 1; i < count; ++i) {
            ControlDesign& box = layout[{ControlName::cbSelect, i}];
            box.place.left = 45;
            // Of two boxes that share a top, only the first one found is chosen, because the next
            // pass's limit excludes that top.
            if (box.place.top > best && box.place.top < limit) {
                best = box.place.top;
                chosen = i;
            }
        }
        // Ends once no box remains above the last chosen top.
        if (!chosen) return;
        layout.SetTabIndex({ControlName::cbSelect, *chosen}, next);
        limit = best;
        --next;
    }
}

void SetColours(Layout& layout, Control control, Colour back, Colour fore) {
    layout[control].back = back;
    layout[control].fore = fore;
}

// Buttons, preview, frame and seasonal box take the window's back colour; option boxes and button
// labels take both window colours.
void CopyWindowColours(Layout& layout) {
    for (ControlName name : {ControlName::cbAddon, ControlName::btnDefault, ControlName::btnManual,
                             ControlName::btnExit, ControlName::picBack, ControlName::frmSelect, ControlName::cbOrbx}) {
        layout[{name, 0}].back = layout.windowBack;
    }
    layout[{ControlName::cbOrbx, 0}].fore = layout.windowFore;
    // Starts at 1 so the template box cbSelect(0) keeps its design colours.
    for (int i = 1; i < layout.Count(ControlName::cbSelect); ++i) {
        SetColours(layout, {ControlName::cbSelect, i}, layout.windowBack, layout.windowFore);
    }
    for (int i = 0; i < layout.Count(ControlName::tbInfo); ++i) {
        // Headings take the colours the other way round: window fore as background, window back as
        // text.
        SetColours(layout, {ControlName::tbInfo, i}, layout.windowFore, layout.windowBack);
    }
    for (int i = 0; i < layout.Count(ControlName::lbButton); ++i) {
        SetColours(layout, {ControlName::lbButton, i}, layout.windowBack, layout.windowFore);
    }
}

}  // namespace

// Controls with designTabIndex -1, such as the images, get no tab place. stable_sort keeps equal
// indexes in holding order, and each index becomes a rank: design indexes 0, 3 and 7 end at places
// 0, 1 and 2.
Layout::Layout(std::vector<ControlDesign> designs) : controls_(std::move(designs)) {
    std::vector<const ControlDesign*> ordered;
    for (const ControlDesign& design : controls_) {
        if (design.designTabIndex >= 0) ordered.push_back(&design);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const ControlDesign* a, const ControlDesign* b) {
        return a->designTabIndex < b->designTabIndex;
    });
    for (const ControlDesign* design : ordered) tabOrder_.push_back(design->control);
}

// Shares the search with the const overload; the const_cast only removes the const that as_const
// added.
ControlDesign& Layout::operator[](Control control) { return const_cast<ControlDesign&>(std::as_const(*this)[control]); }

const ControlDesign& Layout::operator[](Control control) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [&](const ControlDesign& design) { return design.control == control; });
    // Throws for a control the design lacks, such as cbSelect(9).
    if (it == controls_.end()) throw std::out_of_range("the window has no such control");
    return *it;
}

// Counts every element with that name, so cbSelect gives 9, which includes the template box at
// index 0.
int Layout::Count(ControlName name) const {
    return static_cast<int>(std::count_if(controls_.begin(), controls_.end(),
                                          [&](const ControlDesign& design) { return design.control.name == name; }));
}

int Layout::TabIndex(Control control) const {
    const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    // -1 for a control without a tab place.
    return it == tabOrder_.end() ? -1 : static_cast<int>(it - tabOrder_.begin());
}

void Layout::SetTabIndex(Control control, int n) {
    const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    if (it == tabOrder_.end()) throw std::out_of_range("the control has no place in the tab order");
    tabOrder_.erase(it);
    // Clamping happens after removal. With 33 controls in the order, 32 remain, so n = 40 puts the
    // control in place 32, the last one.
    const int place = std::clamp(n, 0, static_cast<int>(tabOrder_.size()));
    tabOrder_.insert(tabOrder_.begin() + place, control);
}

void ArrangeControls(Layout& layout) {
    // The outer width less the 85-twip frame leaves an 11000-twip client area, so the images,
    // whose lefts start at 12015, lie outside it.
    layout.windowWidth = 11085;
    layout.windowHeight = 9465;
    MoveTo(layout, {ControlName::picBack, 0}, 0, 1035, 7500, 6300);
    // frmSelect narrows from its designed 3525 to 3500, so it ends at 11000, the client width.
    MoveTo(layout, {ControlName::frmSelect, 0}, 7500, 1035, 3500, 6300);
    layout.SetTabIndex({ControlName::cbOrbx, 0}, 1);
    OrderOptionBoxes(layout);
    const int count = layout.Count(ControlName::cbSelect);
    // The buttons follow the option boxes. With count 9 the last box sits at place 10, so cbAddon
    // takes 11 and btnExit 14.
    layout.SetTabIndex({ControlName::cbAddon, 0}, count + 2);
    layout.SetTabIndex({ControlName::btnDefault, 0}, count + 3);
    layout.SetTabIndex({ControlName::btnManual, 0}, count + 4);
    layout.SetTabIndex({ControlName::btnExit, 0}, count + 5);
    CopyWindowColours(layout);
}

}  // namespace setvora
