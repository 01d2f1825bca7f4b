#pragma once
// A FakeWorld as the program finds it at its start: the simulator registered in
// the registry, its add-on list, and an add-on folder with its product file,
// manual, scenery option files and altitude-correction files. Nothing has been
// looked up yet.

#include <string>

#include "../registration/simulator_world.h"
#include "registration/simulator.h"

namespace setvora::testing {

struct InstalledWorld : SimulatorWorld {
    static constexpr char AltName[] = "AFX_XKTB_KTBALT.BGL";
    const std::string otherEntries = files.Content(ListPath);

    InstalledWorld() {
        registry.Set(HKeyLocalMachine, SimulatorRegistryKey, SetupPathValue, std::string("C:\\Sim Dir"));
        main.SimPath.clear();
        main.ProgramDataPath.clear();
        files.AddFile(system.programFolder + "\\Product.cfg",
                      "[Installer]\r\nVersion=110\r\nManualName=Manual.pdf\r\nProductPage=http://example.test\r\n");
        files.AddFile(system.programFolder + "\\Manual.pdf");
        files.AddFile(Scenery("XKTB_OBJ-Cars.bgl"));
        files.AddFile(Scenery("XKTB_CVX-LANDCLASS.off"));
        files.AddFile(AltFile(AltName));
    }

    std::string Scenery(const std::string& name) const { return system.programFolder + "\\SCENERY\\" + name; }
    std::string ProductFile() const { return system.programFolder + "\\Product.cfg"; }

    void SetRegistered(bool active) { files.AddFile(ListPath, otherEntries + OwnSection(active)); }

    // The stand-in for the simulator's configure command: Add appends an active
    // entry for the program folder, Remove drops it. `confirm` false leaves the
    // list as it was.
    void ActAsSimulator(bool confirm = true) {
        launcher.onRun = [this, confirm](const StartedProgram& program) {
            if (confirm && program.commandLine.find("Operation=Add") != std::string::npos) SetRegistered(true);
            if (confirm && program.commandLine.find("Operation=Remove") != std::string::npos)
                files.AddFile(ListPath, otherEntries);
            RunResult result;
            result.started = true;
            return result;
        };
    }
};

}  // namespace setvora::testing
