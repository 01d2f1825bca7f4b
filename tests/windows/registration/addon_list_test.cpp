#include "registration/addon_list.h"

#include "registration/addon_status.h"
#include "registration/simulator_lookup.h"
#include "standin_world.h"

namespace setvora::testing {
namespace {

// A list as a long-used simulator holds it: many packages with long paths
// with blanks, inactive ones, discovery sections, and the add-on among them.
std::string RealisticList(const std::string& addonFolder, int packages, int ownAt, bool ownActive) {
    std::string list;
    for (int i = 0; i < packages; ++i) {
        const std::string n = std::to_string(i);
        // A discovery section comes before every 50th package, 80 of them for 4000 packages, so
        // the reader must skip sections that are not packages.
        if (i % 50 == 0)
            list +=
                "[Discovery." + n + "]\r\nPATH=C:\\Users\\Pilot\\Documents\\Prepar3D v4 Add-ons\r\nACTIVE=TRUE\r\n\r\n";
        list += "[Package." + n + "]\r\n";
        // ownAt picks the package that holds the add-on's folder; -1, or any index outside 0 to
        // packages-1, leaves it out.
        if (i == ownAt) {
            list += "PATH=" + addonFolder +
                    "\r\nTITLE=Norvanta-Brevaldt Halvesk\r\nACTIVE=" + (ownActive ? "TRUE" : "FALSE") + "\r\n";
        } else {
            // Every fourth of the other packages, starting with package 0, is inactive.
            list += "PATH=D:\\Flight Simulation\\Scenery Vendors\\Vendor " + n + "\\Airport with a long name " + n +
                    "\r\nTITLE=Airport " + n + "\r\nACTIVE=" + (i % 4 ? "TRUE" : "FALSE") + "\r\n";
        }
        list += "REQUIRED=FALSE\r\n\r\n";
    }
    return list;
}

class WindowsAddonListTest : public ::testing::Test {
protected:
    // Every test starts from an install check that has returned 0.
    WindowsAddonListTest() { EXPECT_EQ(CheckSimulatorInstall(world.main), 0); }
    std::int32_t Read(const std::string& list) {
        world.installation.WriteAddonList(list);
        return ReadAddonStatus(world.main);
    }
    StandinWorld world;
};

TEST_F(WindowsAddonListTest, FindsTheAddonInARealisticList) {
    const std::string& folder = world.installation.AddonFolder();
    // The add-on is still found as the last of 4000 packages.
    EXPECT_EQ(Read(RealisticList(folder, 4000, 3999, true)), AddonActive);
    EXPECT_EQ(Read(RealisticList(folder, 4000, 1234, false)), AddonInactive);
    // The title comes from the add-on's own section, and it is picked up even when that package is
    // inactive.
    EXPECT_EQ(world.main.AddonTitle, "Norvanta-Brevaldt Halvesk");
    EXPECT_EQ(Read(RealisticList(folder, 4000, -1, true)), AddonNotRegistered);
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(WindowsAddonListTest, ReadsOddListsWithoutABox) {
    const std::string own = "PATH=" + world.installation.AddonFolder();
    // Holds NUL bytes, so it is built from its size; minus 1 drops only the terminating NUL.
    const char junk[] = "[Package.0]\r\n\0\xff\xfe garbage\0\r\n";
    EXPECT_EQ(Read(""), AddonNotRegistered);
    // Package sections without PATH never match.
    EXPECT_EQ(Read("[Package.0]\r\n[Package.1]\r\nTITLE=x\r\nACTIVE=TRUE\r\n[Package.2]\r\n"), AddonNotRegistered);
    // Garbage inside a package section does not stop the PATH and ACTIVE lines after it from
    // counting.
    EXPECT_EQ(Read(std::string(junk, sizeof junk - 1) + own + "\r\nACTIVE=TRUE\r\n"), AddonActive);
    EXPECT_EQ(Read("[Package.0]\n" + own + "\nACTIVE=TRUE\n"), AddonActive);  // saved with line feeds alone
    // A 2,000,000-byte line before PATH is skipped, and a package with no ACTIVE line reads as
    // inactive.
    EXPECT_EQ(Read("[Package.0]\r\n" + std::string(2000000, 'x') + "\r\n" + own + "\r\n"), AddonInactive);
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(WindowsAddonListTest, MatchesTheFolderInTheSystemsUpperCase) {
    world.system.programFolder = "D:\\Spiele\\Flugpl\xe4tze\\Halvesk";
    // The folder's lower-case umlaut matches the list's upper-case one, while a different letter
    // in that place does not.
    EXPECT_EQ(Read("[Package.0]\r\nPATH=D:\\SPIELE\\FLUGPL\xc4TZE\\HALVESK\r\nACTIVE=TRUE\r\n"), AddonActive);
    EXPECT_EQ(Read("[Package.0]\r\nPATH=D:\\SPIELE\\FLUGPL\xd6TZE\\HALVESK\r\nACTIVE=TRUE\r\n"), AddonNotRegistered);
    // The other way round, with the ASCII markers in lower case.
    world.system.programFolder = "D:\\SPIELE\\FLUGPL\xc4TZE\\HALVESK";
    // Section names and keys match in lower case too.
    EXPECT_EQ(Read("[package.0]\r\npath=d:\\spiele\\flugpl\xe4tze\\halvesk\r\nactive=true\r\n"), AddonActive);
    EXPECT_TRUE(world.dialogs.shown.empty());
}

TEST_F(WindowsAddonListTest, AListThatCannotBeReadIsReported) {
    const std::string path = StandinInstallation::AddonListPath();
    world.installation.WriteAddonList("[Package.0]\r\nPATH=" + world.installation.AddonFolder() +
                                      "\r\nACTIVE=TRUE\r\n");
    {
        // While the list is locked, reading fails with AddonUnknown; a deleted list fails the same
        // way, so the same error title is shown twice.
        const LockedFile locked(path);
        EXPECT_EQ(ReadAddonStatus(world.main), AddonUnknown);
    }
    ASSERT_EQ(DeleteFileA(path.c_str()), TRUE);
    EXPECT_EQ(ReadAddonStatus(world.main), AddonUnknown);
    EXPECT_EQ(world.dialogs.Titles(),
              (std::vector<std::string>{"P3D V4 Installation Error", "P3D V4 Installation Error"}));
    EXPECT_EQ(world.dialogs.shown[0].text, "Could not read Add-ons.cfg!");
    EXPECT_EQ(world.main.AddonTitle, "Norvanta-Brevaldt Halvesk");
}

}  // namespace
}  // namespace setvora::testing
