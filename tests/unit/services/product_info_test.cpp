/*
 * Tests ReadProductInfo, which reads Product.cfg through FakeIniFiles over the fake file system.
 * It returns a "Version: " line and fills the manual name and product page from the [Installer]
 * section. Both out parameters start with marker text, so a test can tell whether they were left
 * untouched or overwritten. The decimal separator in the version comes from FakeSystemEnvironment.
 */
#include "services/product_info.h"

#include <gtest/gtest.h>

#include "fake_file_system.h"
#include "fake_ini_files.h"
#include "fake_system_environment.h"

namespace setvora::ConfigFunctions {
namespace {

class ReadProductInfoTest : public ::testing::Test {
protected:
    // Each call reads the file again, so a test can rewrite Product.cfg or change the separator
    // between calls.
    std::string Read() { return ReadProductInfo(files, ini, system, manualName, productPage); }
    void WriteProductCfg(const std::string& content) { files.AddFile("C:\\Addon\\Product.cfg", content); }

    testing::FakeFileSystem files;
    testing::FakeIniFiles ini{files};
    testing::FakeSystemEnvironment system;
    std::string manualName = "kept manual";
    std::string productPage = "kept page";
};

struct VersionCase {
    std::string version;
    std::string separator;
    std::string text;
};

TEST_F(ReadProductInfoTest, WritesTheVersionAsHundredths) {
    // The value is taken as hundredths and rounded to a whole number first, with halves going to
    // even: 112.5 gives 112, 113.5 gives 114 and 101.5 gives 102. Only then is it divided by 100.
    // The whole part is left out when it is 0, so 50 gives ".50".
    const VersionCase cases[] = {
        {"110", ".", "Version: 1.10"},
        {"105", ".", "Version: 1.05"},
        {"1000", ".", "Version: 10.00"},
        {"100", ".", "Version: 1.00"},
        {"50", ".", "Version: .50"},
        {"1", ".", "Version: .01"},
        {"112.5", ".", "Version: 1.12"},  // halfway goes to the even neighbour
        {"113.5", ".", "Version: 1.14"},
        {"101.5", ".", "Version: 1.02"},  // 1.015 is not exact in binary: round before dividing
        {"0.5", ".", "Version: .00"},
        {"0.4", ".", "Version: .00"},  // above 0, so a number and not "unknown"
        {"99.99", ".", "Version: 1.00"},
        {"1,10", ".", "Version: .01"},   // a comma ends the number
        {"1 10", ".", "Version: 1.10"},  // inner blanks are dropped
        {"1\t1 0", ".", "Version: 1.10"},
        {"+110", ".", "Version: 1.10"},
        {"110abc", ".", "Version: 1.10"},
        {"1.1E2", ".", "Version: 1.10"},
        {"11e1x", ".", "Version: 1.10"},
        {"110", ",", "Version: 1,10"},  // the regional decimal separator
        {"50", ",", "Version: ,50"},
        {"0", ".", "Version: unknown"},
        {"-110", ".", "Version: unknown"},
        {"", ".", "Version: unknown"},
        {"abc", ".", "Version: unknown"},
        {".", ".", "Version: unknown"},
        {"inf", ".", "Version: unknown"},
        {"nan", ".", "Version: unknown"},
        {"1e400", ".", "Version: unknown"},  // beyond the range of a double
    };
    for (const VersionCase& c : cases) {
        WriteProductCfg("[Installer]\nVersion=" + c.version + "\n");
        system.decimalSeparator = c.separator;
        EXPECT_EQ(Read(), c.text) << "Version=" << c.version << " separator " << c.separator;
    }
}

TEST_F(ReadProductInfoTest, WritesTheWholePartOfLargeVersionsInFull) {
    // 1e20 hundredths is 1e18 in the whole part, and every digit of it is written out rather than
    // an exponent.
    WriteProductCfg("[Installer]\nVersion=1e20\n");
    EXPECT_EQ(Read(), "Version: 1000000000000000000.00");
}

TEST_F(ReadProductInfoTest, WithoutProductCfgLeavesTheOutParametersAlone) {
    EXPECT_EQ(Read(), "Version: unknown");
    EXPECT_EQ(manualName, "kept manual");
    EXPECT_EQ(productPage, "kept page");

    // A folder at the file's path counts as no file: the version is unknown and the markers stay.
    files.AddFolder("C:\\Addon\\Product.cfg");  // a folder of that name is no file
    EXPECT_EQ(Read(), "Version: unknown");
    EXPECT_EQ(manualName, "kept manual");
}

TEST_F(ReadProductInfoTest, ReadsTheManualAndProductPageWhateverTheVersion) {
    WriteProductCfg("[Installer]\nManualName=Manual NB.pdf\nProductPage=https://example.invalid/nb\n");
    EXPECT_EQ(Read(), "Version: unknown");
    EXPECT_EQ(manualName, "Manual NB.pdf");
    EXPECT_EQ(productPage, "https://example.invalid/nb");

    // When the file exists but has no [Installer] section, both out parameters are set to empty
    // rather than kept. A Version key in another section is not used.
    WriteProductCfg("[Other]\nVersion=110\nManualName=x.pdf\n");
    EXPECT_EQ(Read(), "Version: unknown");
    EXPECT_EQ(manualName, "");
    EXPECT_EQ(productPage, "");

    WriteProductCfg("[Installer]\nVersion=110\nManualName=" + std::string(300, 'm') + "\n");
    EXPECT_EQ(Read(), "Version: 1.10");
    EXPECT_EQ(manualName, std::string(255, 'm'));  // the room of a 256-byte buffer
}

}  // namespace
}  // namespace setvora::ConfigFunctions
