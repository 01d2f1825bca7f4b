#pragma once
// A FakeWorld with a sound simulator installation already found: the paths the
// lookup would have set, the add-on list and the world scenery folder.

#include <string>

#include "fake_world.h"

namespace setvora::testing {

struct SimulatorWorld : FakeWorld {
    static constexpr char SimFolder[] = "C:\\Sim Dir\\";
    static constexpr char ListPath[] = "C:\\ProgramData\\Lockheed Martin\\Prepar3D V4\\Add-ons.cfg";
    static constexpr char WorldScenery[] = "C:\\Sim Dir\\Scenery\\World\\Scenery";

    SimulatorWorld() {
        system.programFolder = "C:\\Addons\\Norvanta, Halvesk";
        files.AddFolder(system.programFolder);
        files.AddFile(std::string(SimFolder) + "Prepar3d.EXE");
        files.AddFolder(WorldScenery);
        files.AddFile(ListPath, "[Package.0]\r\nPATH=C:\\Other\r\nTITLE=Other\r\nACTIVE=TRUE\r\n");
        main.SimPath = SimFolder;
        main.ProgramDataPath = "C:\\ProgramData\\";
    }

    // The add-on's own entry, as the simulator writes it.
    std::string OwnSection(bool active = true, const std::string& title = "Norvanta-Brevaldt Halvesk") const {
        return "[Package.1]\r\nPATH=" + system.programFolder + "\r\nTITLE=" + title +
               "\r\nACTIVE=" + (active ? "TRUE" : "FALSE") + "\r\n";
    }
    std::string AltFile(const std::string& name) const { return system.programFolder + "\\ALT\\" + name; }
    std::string Copy(const std::string& name) const { return std::string(WorldScenery) + "\\" + name; }
};

}  // namespace setvora::testing
