#pragma once
// A FakeWorld with an add-on scenery folder whose files each hold their first
// name as content, so a test can tell which file ended under which name; and
// the steps of a run: start-up's option and variant reading, the user's boxes,
// Save + Exit.

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "fake_world.h"
#include "window/closing.h"
#include "window/option_boxes.h"
#include "window/option_files.h"
#include "window/save_and_exit.h"
#include "window/seasonal_variants.h"

namespace setvora::testing {

// Name on disk -> the name the file had at the start.
using Disk = std::map<std::string, std::string>;

struct SceneryWorld : FakeWorld {
    SceneryWorld() { files.AddFolder(Folder()); }
    explicit SceneryWorld(const std::vector<std::string>& names) : SceneryWorld() {
        for (const std::string& name : names) Add(name);
    }
    SceneryWorld(std::initializer_list<std::string> names) : SceneryWorld(std::vector<std::string>(names)) {}

    std::string Folder() const { return system.programFolder + "\\SCENERY"; }
    std::string Path(const std::string& name) const { return Folder() + "\\" + name; }
    void Add(const std::string& name) { files.AddFile(Path(name), name); }

    Disk Files() const {
        Disk disk;
        for (const std::string& name : files.FileNames(Folder())) disk[name] = files.Content(Path(name));
        return disk;
    }

    // The part of start-up that reads the scenery folder, then the running state.
    void StartUp() {
        LoadOptionFiles(main);
        ListSeasonalVariants(main);
        main.Tag = "RUN";
        main.Changed = false;
    }

    int Box(int index) { return view.CheckValue({ControlName::cbSelect, index}); }
    void SetBox(int index, int value) { SetBoxValue(main, {ControlName::cbSelect, index}, value); }
    int Seasonal() { return view.CheckValue(SeasonalBox); }
    void SetSeasonal(int value) { SetBoxValue(main, SeasonalBox, value); }

    // Save + Exit; true when it ended the program.
    bool SaveAndExitEnds() {
        try {
            SaveAndExit(main);
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    // The window's close handling: while Changed is set it asks, and Yes runs Save + Exit.
    void WireCloseHandling() {
        view.onClose = [this] { UnloadMain(main); };
    }
};

}  // namespace setvora::testing
