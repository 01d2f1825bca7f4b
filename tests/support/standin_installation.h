#pragma once
// A stand-in Prepar3D v4 installation for Windows and end-to-end tests: the
// registry value SetupPath (64-bit view), the install folder with the stand-in
// simulator as Prepar3d.EXE and Scenery\World\Scenery, the data folder
// C:\ProgramData\Lockheed Martin\Prepar3D V4 with Add-ons.cfg, and an add-on
// folder with SCENERY and ALT. Its paths hold blanks, and the add-on folder a
// comma, as real ones may.
//
// The registry value, the data folder and the running simulator are shared by
// every test of the Wine prefix: tests that use them carry the CTest property
// RESOURCE_LOCK setvora_simulator.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"

namespace setvora::testing {

// The parts to lay out; leave one out to test its absence.
struct StandinParts {
    bool setupPath = true;  // SetupPath names the install folder (REG_SZ, trailing backslash)
    bool installFolder = true;
    bool executable = true;    // the stand-in simulator as Prepar3d.EXE
    bool worldScenery = true;  // Scenery\World\Scenery in the install folder
    bool dataFolder = true;
    bool addonList = true;
    std::string addonListText =
        "[Package.0]\r\nPATH=C:\\Other Vendor\\Some Airport\r\nTITLE=Some Airport\r\nACTIVE=TRUE\r\n"
        "REQUIRED=FALSE\r\n";
    // Names of the altitude-correction files in the add-on's ALT folder; none: no ALT folder.
    std::vector<std::string> altitudeFiles{"AFX_NB_KLMALT.BGL", "afx_nb_lhsalt.bgl"};
};

class StandinInstallation {
public:
    // `name` keeps the folders of one test apart from those of another. Leftovers
    // of an earlier run in the shared places are cleared first.
    explicit StandinInstallation(const std::string& name, const StandinParts& parts = {});
    // Ends every running stand-in simulator and removes all that was laid out.
    ~StandinInstallation();
    StandinInstallation(const StandinInstallation&) = delete;
    StandinInstallation& operator=(const StandinInstallation&) = delete;

    const std::string& InstallFolder() const { return installFolder_; }  // ends in a backslash
    std::string Executable() const { return installFolder_ + "Prepar3d.EXE"; }
    std::string WorldSceneryFolder() const { return installFolder_ + "Scenery\\World\\Scenery"; }
    static std::string DataFolder();  // no trailing backslash
    static std::string AddonListPath();
    const std::string& AddonFolder() const { return addonFolder_; }  // no trailing backslash
    std::string AltFolder() const { return addonFolder_ + "\\ALT"; }

    // The registry value SetupPath: a text of the given type (REG_SZ, or
    // another type for fault tests), a 32-bit number, or none.
    void SetSetupPath(const std::string& text, std::uint32_t type = 1 /* REG_SZ */);
    void SetSetupPathNumber(std::uint32_t number);
    void RemoveSetupPath();

    // What the stand-in simulator does (see tools/simulator/standin.cpp):
    // "" as usual, "nothing", "sleep <ms>", "hang", "fail <code>" or "damage".
    void SetMode(const std::string& mode);
    // The command lines the stand-in simulator received, in order.
    std::vector<std::string> ReceivedCommandLines() const;
    // The show state of each start, in order: "hidden" or "shown".
    std::vector<std::string> ReceivedShowStates() const;

    std::string AddonList() const;
    void WriteAddonList(const std::string& text) const;

private:
    std::string root_;
    std::string installFolder_;
    std::string addonFolder_;
};

// Ends every process of the stand-in simulator, waiting until each is gone.
void EndStandinSimulators();

// Plain file helpers for the checks of a test.
bool PathExists(const std::string& path);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
void SetReadOnly(const std::string& path, bool readOnly = true);
// The names of the files (not folders) in a folder, sorted by upper-cased name.
std::vector<std::string> FileNamesIn(const std::string& folder);

// Holds a file open without sharing, as another program may: nobody else can
// open, replace or delete it while this lives.
class LockedFile {
public:
    explicit LockedFile(const std::string& path);

private:
    UniqueFileHandle file_;
};

// The stand-in simulator started with "-stay": a running PREPAR3D.EXE until
// this is destroyed.
class RunningSimulator {
public:
    explicit RunningSimulator(const StandinInstallation& installation);
    ~RunningSimulator();
    RunningSimulator(const RunningSimulator&) = delete;
    RunningSimulator& operator=(const RunningSimulator&) = delete;

private:
    UniqueKernelHandle process_;
};

}  // namespace setvora::testing
