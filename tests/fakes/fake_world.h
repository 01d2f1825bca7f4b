#pragma once
// Every fake wired into one Main, for unit tests of the window's operations.

#include "fake_dialogs.h"
#include "fake_file_system.h"
#include "fake_ini_files.h"
#include "fake_main_view.h"
#include "fake_process_launcher.h"
#include "fake_registry.h"
#include "fake_system_environment.h"
#include "state/main_state.h"

namespace setvora::testing {

struct FakeWorld {
    FakeFileSystem files;
    FakeRegistry registry;
    FakeIniFiles ini{files};
    FakeSystemEnvironment system;
    FakeProcessLauncher launcher;
    FakeDialogs dialogs;
    FakeMainView view;
    Platform platform{files, registry, ini, system, launcher, dialogs};
    Main main{platform, view};

    FakeWorld() { files.AddFolder(system.programFolder); }
};

}  // namespace setvora::testing
