#pragma once
// The window MAIN's run-time state: the fields that live for the whole run, and
// the platform and view it works through. The operations of the registration
// and of the window take it by reference.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/ini_files.h"
#include "platform/process_launcher.h"
#include "platform/registry.h"
#include "platform/system_environment.h"
#include "state/main_view.h"

namespace setvora {

// What Windows gives the program.
struct Platform {
    FileSystem& files;
    Registry& registry;
    IniFiles& ini;
    SystemEnvironment& system;
    ProcessLauncher& launcher;
    Dialogs& dialogs;
};

// One scenery option file.
struct OptionEntry {
    std::string FileName;  // name found at start-up, "" when none
    std::string Stem;
    std::int16_t Current = 0;  // -1 no file, 0 inactive, 1 active
    std::int16_t Wanted = 0;
};

struct Main {
    Main(Platform& platformRef, MainView& viewRef) : platform(platformRef), view(viewRef) {}

    Platform& platform;
    MainView& view;

    std::string Tag;             // "" during start-up, "RUN" afterwards
    std::string AddonButtonTag;  // tag of cbAddon: "NO" while its picture changes
    std::int16_t P3Derror = 0;
    std::int32_t AddonStatus = 0;
    bool Changed = false;
    std::string SimPath;
    std::string ProgramDataPath;
    std::string AddonTitle;
    std::string CmdAction;
    std::string ManualFile;
    std::vector<OptionEntry> Options;
    std::vector<std::string> OrbxFiles;
    std::int32_t HoverIndex = 0;
    bool Closing = false;  // the close handling is running

    std::string ProgramFolder() const;
    MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                              const std::string& title) const;
};

}  // namespace setvora
