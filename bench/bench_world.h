#pragma once
// A Main for the benchmarks of the window's operations: the file system given
// (the real Win32 one, or it behind a TimedFileSystem), so the measured cost
// is that of the disk as the program meets it, and the test fakes for the
// rest, whose cost is not measured. Ending the program throws ProgramEnded,
// so Save + Exit can be timed to its end.

#include "fake_dialogs.h"
#include "fake_main_view.h"
#include "fake_process_launcher.h"
#include "fake_system_environment.h"
#include "services/win32/win32_ini_files.h"
#include "services/win32/win32_registry.h"
#include "state/main_state.h"

namespace setvora::bench {

struct BenchWorld {
    FileSystem& files;
    Win32Registry registry;
    Win32IniFiles ini;
    testing::FakeSystemEnvironment system;
    testing::FakeProcessLauncher launcher;
    testing::FakeDialogs dialogs;
    testing::FakeMainView view;
    Platform platform{files, registry, ini, system, launcher, dialogs};
    Main main{platform, view};

    BenchWorld(const std::string& programFolder, FileSystem& fileSystem) : files(fileSystem) {
        system.programFolder = programFolder;
    }
};

}  // namespace setvora::bench
