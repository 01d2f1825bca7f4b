#include "window/option_boxes.h"

#include "window/option_files.h"

namespace setvora {
namespace {

// Start-up sets the boxes before the tag reads "RUN"; those values are no change.
void MarkChanged(Main& main) {
    if (main.Tag == "RUN") main.Changed = true;
}

// The preview box compares first, so a stream of moves over one control
// assigns at most one of the large pictures.
void ShowPreview(Main& main, int index) {
    if (main.HoverIndex == index) return;
    main.view.SetPicture({ControlName::picBack, 0}, {ControlName::pic, index});
    main.HoverIndex = index;
}

}  // namespace

void SetBoxValue(Main& main, Control box, int value) {
    if (main.view.CheckValue(box) == value) return;
    main.view.SetCheckValue(box, value);
    if (box.name == ControlName::cbSelect) SelectBoxClick(main, box.index);
    if (box.name == ControlName::cbOrbx) OrbxBoxClick(main);
}

void SelectBoxClick(Main& main, int /*index*/) { MarkChanged(main); }

void OrbxBoxClick(Main& main) { MarkChanged(main); }

void SelectBoxMouseMove(Main& main, int index) { ShowPreview(main, index); }

void PreviewMouseMove(Main& main) { ShowPreview(main, 0); }

void DefaultButtonClick(Main& main) {
    SetBoxValue(main, SeasonalBox, 0);
    for (int i = 1; i < SelectBoxCount; ++i) SetBoxValue(main, {ControlName::cbSelect, i}, 1);
    InvertOption(main, LandclassBox);
    main.Changed = true;
}

}  // namespace setvora
