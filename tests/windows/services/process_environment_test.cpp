// The process environment under Wine. Wine's administrator probe always
// succeeds; the path without rights is tested through the fakes by its users.
#include "services/win32/process_environment.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "probe_program.h"
#include "services/win32/win32_system_environment.h"
#include "wait_until.h"

namespace setvora::ConfigFunctions {
namespace {

TEST(ProcessEnvironment, WineAlwaysGrantsAdministratorRights) { EXPECT_TRUE(HasAdminRights()); }

// Wine gives every process the full half of a split token, which a restart
// through the elevation prompt cannot raise further.
TEST(ProcessEnvironment, WinesFullTokenCannotBeElevated) {
    EXPECT_EQ(GetTokenElevationType(), TokenElevationTypeFull);
    EXPECT_FALSE(Win32SystemEnvironment().CanElevate());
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
