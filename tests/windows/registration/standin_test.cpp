// The stand-in simulator and its installation, as the other tests rely on them.
#include "standin_world.h"
#include "wait_until.h"

namespace setvora::testing {
namespace {

TEST(StandinTest, RunsAsPrepar3dUntilEnded) {
    StandinInstallation installation(CurrentTestName());
    Win32SystemEnvironment environment;
    {
        const RunningSimulator running(installation);
        EXPECT_TRUE(environment.IsProcessRunning("PREPAR3D.EXE"));
        // Started without a show state, so its record must not read "hidden".
        EXPECT_TRUE(WaitUntil([&] { return !installation.ReceivedShowStates().empty(); }));
        EXPECT_EQ(installation.ReceivedShowStates(), std::vector<std::string>{"shown"});
    }
    EXPECT_FALSE(environment.IsProcessRunning("PREPAR3D.EXE"));
}

// The list starts with bare LF endings. After one Add, the whole file reads back with CRLF
// endings. The new package is numbered one above the highest present (4 gives 5), and commas
// inside the title and the path are kept.
TEST(StandinTest, WritesTheListWithCarriageReturnsAndLineFeeds) {
    StandinParts parts;
    parts.addonListText = "[Package.4]\nPATH=C:\\A\nTITLE=A\nACTIVE=FALSE\n";
    StandinInstallation installation(CurrentTestName(), parts);
    WindowOwner noWindow;
    Win32ProcessLauncher launcher(noWindow);
    const auto configure = [&](const std::string& operation, const std::string& title, const std::string& path) {
        launcher.RunHidden(installation.Executable(), '"' + installation.Executable() +
                                                          "\" -Configure: Category=Add-on Package, Operation=" +
                                                          operation + ", Title=" + title + ", Path=" + path);
    };
    configure("Add", "B, with a comma", "C:\\B dir, too");
    EXPECT_EQ(installation.AddonList(),
              "[Package.4]\r\nPATH=C:\\A\r\nTITLE=A\r\nACTIVE=FALSE\r\n\r\n"
              "[Package.5]\r\nPATH=C:\\B dir, too\r\nTITLE=B, with a comma\r\nACTIVE=TRUE\r\nREQUIRED=FALSE\r\n");
    // The path is given in lowercase, yet package 4 and its trailing blank line are removed.
    configure("Remove", "A", "c:\\a");
    EXPECT_EQ(installation.AddonList(),
              "[Package.5]\r\nPATH=C:\\B dir, too\r\nTITLE=B, with a comma\r\nACTIVE=TRUE\r\nREQUIRED=FALSE\r\n");
}

}  // namespace
}  // namespace setvora::testing
