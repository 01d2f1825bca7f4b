#include "window/option_files.h"

#include <array>
#include <cstddef>

#include "platform/file_pattern.h"
#include "platform/file_system.h"
#include "window/option_boxes.h"
#include "window/scenery_files.h"

namespace setvora {
namespace {

const std::array<const char*, SelectBoxCount> OptionStems = {
    "Trelkon-XKTB-FLIB", "Trelkon-XKTB-VOR",     "Trelkon-XKTB-ZUF", "XKTB_OBJ-Stat-AC",   "XKTB_OBJ-Stat-GA",
    "XKTB_OBJ-Cars",     "XKTB_EFF-Apronlights", "XKTB_DYN-Apron",   "XKTB_CVX-LANDCLASS",
};

Control SelectBox(int index) { return {ControlName::cbSelect, index}; }

bool IsTicked(Main& main, int index) { return main.view.CheckValue(SelectBox(index)) == 1; }

// Active when the name's last four characters, upper-cased, are ".BGL".
bool EndsActive(const std::string& name) {
    return name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".BGL";
}

void LoadOptionFile(Main& main, int index) {
    OptionEntry& entry = main.Options[static_cast<std::size_t>(index)];
    main.view.SetVisible(SelectBox(index), true);
    entry.FileName = FirstMatch(main.platform.files, SceneryFolder(main) + entry.Stem + ".*");
    if (entry.FileName.empty()) {
        entry.Current = -1;
        if (index > 0) main.view.SetVisible(SelectBox(index), false);
        return;
    }
    entry.Current = EndsActive(entry.FileName) ? 1 : 0;
    if (index > 0) SetBoxValue(main, SelectBox(index), entry.Current);
}

// Works from the name and state found at start-up. When a stem is also a
// seasonal variant's base, the variant pass may have switched its file
// already; SwitchSceneryFile then finds the target standing and leaves it.
void SwitchOptionFile(Main& main, const OptionEntry& entry) {
    if (entry.Current == -1 || entry.Wanted == entry.Current) return;
    if (entry.Wanted == 1)
        SwitchSceneryFile(main, entry.FileName, entry.Stem + ".bgl", WhenTargetExists::ReplaceTarget);
    else
        SwitchSceneryFile(main, entry.Stem + ".BGL", entry.Stem + ".off", WhenTargetExists::ReplaceTarget);
}

}  // namespace

void LoadOptionFiles(Main& main) {
    main.Options.assign(OptionStems.size(), OptionEntry{});
    for (std::size_t i = 0; i < OptionStems.size(); ++i) main.Options[i].Stem = OptionStems[i];
    for (int i = 0; i < SelectBoxCount; ++i) LoadOptionFile(main, i);
    InvertOption(main, LandclassBox);
}

void InvertOption(Main& main, std::int32_t index) {
    if (index < 0 || index > SelectBoxCount - 1) return;
    SetBoxValue(main, SelectBox(index), IsTicked(main, index) ? 0 : 1);
}

void SetWantedStates(Main& main) {
    for (std::size_t i = 1; i < main.Options.size(); ++i)
        main.Options[i].Wanted = IsTicked(main, static_cast<int>(i)) ? 1 : 0;
    // Boxes 1 and 2 are the two traffic groups.
    main.Options.at(TrafficLibrary).Wanted = IsTicked(main, 1) || IsTicked(main, 2) ? 1 : 0;
}

void SwitchOptionFiles(Main& main) {
    for (const OptionEntry& entry : main.Options) SwitchOptionFile(main, entry);
}

}  // namespace setvora
