// The process environment under Wine. Wine's administrator probe always
// succeeds; the path without rights is tested through the fakes by its users.
#include "services/win32/process_environment.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/unique_handle.h"
#include "probe_program.h"
#include "services/win32/win32_system_environment.h"
#include "wait_until.h"

namespace setvora::ConfigFunctions {
namespace {

TEST(ProcessEnvironment, WineAlwaysGrantsAdministratorRights) { EXPECT_TRUE(HasAdminRights()); }

// Wine gives every process an elevated token, which a restart through the
// elevation prompt cannot raise further.
TEST(ProcessEnvironment, WinesElevatedTokenGivesNoRestart) {
    EXPECT_EQ(IsTokenElevated(), true);
    EXPECT_FALSE(Win32SystemEnvironment().CanElevate());
}

// The switch is read from the machine's policies, in the 64-bit view.
TEST(ProcessEnvironment, ReadsTheUserAccountControlSetting) {
    const char* const policies = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
    const std::optional<std::uint32_t> before = UserAccountControlSetting();
    UniqueKey key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, policies, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                              key.Put(), nullptr),
              ERROR_SUCCESS);
    const auto set = [&](DWORD number) {
        RegSetValueExA(key.Get(), "EnableLUA", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    };
    set(0);
    EXPECT_EQ(UserAccountControlSetting(), 0u);
    set(1);
    EXPECT_EQ(UserAccountControlSetting(), 1u);
    RegDeleteValueA(key.Get(), "EnableLUA");
    EXPECT_EQ(UserAccountControlSetting(), std::nullopt);
    if (before) set(*before);
}

TEST(ProcessEnvironment, FindsARunningProgramByItsNameInAnyCase) {
    testing::RunningProbe probe;
    ASSERT_TRUE(probe.Started());
    EXPECT_TRUE(testing::WaitUntil([] { return IsProcessRunning("SVPROBE.EXE"); }, 10000));
    EXPECT_EQ(QueryProcessThroughWmi("svprobe.exe"), true);
    EXPECT_EQ(FindProcessInSnapshot("SvPrObE.eXe"), true);

    probe.Stop();
    EXPECT_TRUE(testing::WaitUntil([] { return !IsProcessRunning("SvProbe.exe"); }, 10000));
}

TEST(ProcessEnvironment, AProgramThatDoesNotRunIsNotFound) {
    for (const char* name : {"Prepar3D.exe", "SvProbe", "SvProbe.exe ", "a\\b.exe"}) {
        EXPECT_FALSE(IsProcessRunning(name)) << name;
        EXPECT_EQ(QueryProcessThroughWmi(name), false) << name;
        EXPECT_EQ(FindProcessInSnapshot(name), false) << name;
    }
}

TEST(ProcessEnvironment, AQuoteInTheNameCannotChangeTheQuery) {
    // Unescaped, this name makes the query match every process. Wine's WQL
    // refuses the escaped form, so there the process list answers.
    const std::string name = "x' OR Name<>'y";
    EXPECT_NE(QueryProcessThroughWmi(name), true);
    EXPECT_FALSE(IsProcessRunning(name));
}

TEST(ProcessEnvironment, TheProcessListAnswersWhereTheQueryCannot) {
    // Wine's WQL refuses a quote in the name, so only the fallback can find this one.
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string copy = std::string(temp) + "Sv'Probe.exe";
    ASSERT_TRUE(CopyFileA(testing::ProbeProgramPath.c_str(), copy.c_str(), FALSE));
    {
        testing::RunningProbe probe(copy);
        ASSERT_TRUE(probe.Started());
        EXPECT_TRUE(testing::WaitUntil([] { return IsProcessRunning("SV'PROBE.EXE"); }, 10000));
        EXPECT_NE(QueryProcessThroughWmi("SV'PROBE.EXE"), true);
    }
    DeleteFileA(copy.c_str());
}

TEST(ProcessEnvironment, GivesShellFoldersAsTheShellDoes) {
    EXPECT_EQ(GetShellFolderPath(35), "C:\\ProgramData");  // CSIDL_COMMON_APPDATA
    EXPECT_EQ(GetShellFolderPath(0x7F), "");               // no such folder
}

}  // namespace
}  // namespace setvora::ConfigFunctions
