#pragma once
// The registration's operations on Windows' own registry, files and processes,
// against a stand-in installation; message boxes and the window are recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "fake_main_view.h"
#include "platform/win32/process_launcher_win32.h"
#include "platform/win32/win32_file_system.h"
#include "services/win32/win32_ini_files.h"
#include "services/win32/win32_registry.h"
#include "services/win32/win32_system_environment.h"
#include "standin_installation.h"
#include "state/main_state.h"

namespace setvora::testing {

// Windows' environment, with the stand-in add-on folder as the program folder
// (or another that a test sets).
class AddonFolderEnvironment : public Win32SystemEnvironment {
public:
    explicit AddonFolderEnvironment(std::string folder) : programFolder(std::move(folder)) {}
    std::string ProgramFolder() override { return programFolder; }

    std::string programFolder;
};

inline std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

struct StandinWorld {
    explicit StandinWorld(const StandinParts& parts = {}, DWORD waitLimitMs = Win32ProcessLauncher::DefaultWaitLimitMs)
        : installation(CurrentTestName(), parts), system(installation.AddonFolder()), launcher(owner, waitLimitMs) {}

    std::vector<std::string> Copies() const { return FileNamesIn(installation.WorldSceneryFolder()); }
    std::vector<std::string> AltFiles() const { return FileNamesIn(installation.AltFolder()); }

    StandinInstallation installation;
    Win32FileSystem files;
    Win32Registry registry;
    Win32IniFiles ini;
    AddonFolderEnvironment system;
    WindowOwner owner;
    Win32ProcessLauncher launcher;
    FakeDialogs dialogs;
    FakeMainView view;
    Platform platform{files, registry, ini, system, launcher, dialogs};
    Main main{platform, view};
};

}  // namespace setvora::testing
