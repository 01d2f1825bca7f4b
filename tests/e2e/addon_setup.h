#pragma once
// One end-to-end scene: a stand-in simulator installation and, beside it, the
// add-on folder as the installer leaves it: Setvora.exe copied in (its folder
// is the program folder), Product.cfg, a manual, the scenery option files, a
// pair of seasonal variant files and the altitude-correction files.

#include <memory>
#include <string>
#include <vector>

#include "standin_installation.h"
#include "ui_driver.h"

namespace setvora::e2e {

// The scenery folder as laid out: the nine option files, some active and some
// not, and one seasonal variant with its normal counterpart.
inline const std::vector<std::string> DefaultSceneryFiles{
    "Trelkon-XKTB-FLIB.bgl",    "Trelkon-XKTB-VOR.bgl", "Trelkon-XKTB-ZUF.BGL",
    "XKTB_OBJ-Stat-AC.off",     "XKTB_OBJ-Stat-GA.bgl", "XKTB_OBJ-Cars.bgl",
    "XKTB_EFF-Apronlights.off", "XKTB_DYN-Apron.bgl",   "XKTB_CVX-LANDCLASS.bgl",
    "Ground-Orbx.off",          "Ground.BGL",
};

class AddonSetup {
public:
    explicit AddonSetup(const std::string& name, const testing::StandinParts& parts = {},
                        const std::vector<std::string>& sceneryFiles = DefaultSceneryFiles);

    testing::StandinInstallation& Simulator() { return simulator_; }
    const testing::StandinInstallation& Simulator() const { return simulator_; }
    const std::string& ProgramFolder() const { return simulator_.AddonFolder(); }
    std::string SceneryFolder() const { return ProgramFolder() + "\\SCENERY"; }
    // The file names in the scenery folder, sorted as the file system lists them.
    std::vector<std::string> SceneryFiles() const { return testing::FileNamesIn(SceneryFolder()); }
    // The altitude-correction copies in the simulator's world scenery folder.
    std::vector<std::string> AltitudeCopies() const { return testing::FileNamesIn(simulator_.WorldSceneryFolder()); }

    // The add-on list with the add-on's own entry after the default one.
    void Register(bool active);
    // Whether the add-on list names the program folder.
    bool ListNamesAddon() const;

    std::unique_ptr<SetvoraProcess> Start(const std::string& arguments = "") const;

private:
    testing::StandinInstallation simulator_;
    std::string defaultList_;
};

}  // namespace setvora::e2e
