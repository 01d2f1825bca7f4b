// The INI routines on Wine's real files.
#include "services/win32/ini_access.h"

#include <gtest/gtest.h>

#include "platform/win32/unique_handle.h"
#include "scratch_folder.h"

namespace setvora::IniHandling {
namespace {

class IniAccessTest : public ::testing::Test {
protected:
    IniAccessTest() {
        // The file has CRLF endings, blanks around one value, a 300-character value and two
        // sections, so each read below has a known answer.
        scratch.Write("Product.cfg", "[Installer]\r\nVersion = 110 \r\nManualName=Manual NB.pdf\r\nLong=" +
                                         std::string(300, 'x') + "\r\n[Other]\r\nKey=other\r\n");
    }
    std::string Read(const std::string& section, const std::string& key, std::int16_t bufferSize = 256) const {
        return ReadIniString(section, key, "default", scratch.Path("Product.cfg"), bufferSize);
    }

    testing::ScratchFolder scratch;
};

TEST_F(IniAccessTest, ReadsAValueOrTheDefault) {
    // The blanks around "110" in the file are not part of the value read back.
    EXPECT_EQ(Read("Installer", "Version"), "110");
    // Section and key names match regardless of case.
    EXPECT_EQ(Read("INSTALLER", "manualname"), "Manual NB.pdf");
    EXPECT_EQ(Read("Other", "Key"), "other");
    EXPECT_EQ(Read("Installer", "ProductPage"), "default");
    EXPECT_EQ(Read("Missing", "Version"), "default");
    // A missing file gives the default, even an empty one.
    EXPECT_EQ(ReadIniString("Installer", "Version", "", scratch.Path("missing.cfg"), 256), "");
    EXPECT_EQ(ReadIniString("Installer", "Version", "none", scratch.Path("nowhere\\Product.cfg"), 256), "none");
}

TEST_F(IniAccessTest, AFileThatCannotBeReadGivesTheDefault) {
    // Share mode 0 refuses any other open while this handle lives, so the read fails and the
    // default comes back.
    const UniqueFileHandle locked(CreateFileA(scratch.Path("Product.cfg").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(locked);
    EXPECT_EQ(Read("Installer", "Version"), "default");
}

TEST_F(IniAccessTest, CutsTheValueToTheBuffer) {
    // A 256-character buffer holds 255 characters plus the terminator, so the 300-character value
    // is cut to 255.
    EXPECT_EQ(Read("Installer", "Long"), std::string(255, 'x'));
    // Size 3 leaves room for "11" and the terminator.
    EXPECT_EQ(Read("Installer", "Version", 3), "11");
    // Sizes 1, 0 and -1 leave no room for text and give an empty string rather than the default.
    EXPECT_EQ(Read("Installer", "Version", 1), "");
    EXPECT_EQ(Read("Installer", "Version", 0), "");
    EXPECT_EQ(Read("Installer", "Version", -1), "");
}

TEST_F(IniAccessTest, WritesAndReplacesValues) {
    const std::string file = scratch.Path("new.ini");
    // A nonzero result means success. The first write creates the file, and the second replaces
    // the value in place.
    EXPECT_NE(WriteIniString("Installer", "Version", "105", file), 0);
    EXPECT_EQ(ReadIniString("Installer", "Version", "", file, 256), "105");
    EXPECT_NE(WriteIniString("Installer", "Version", "110", file), 0);
    EXPECT_EQ(ReadIniString("Installer", "Version", "", file, 256), "110");
    // The folder does not exist, so the write fails and returns zero.
    EXPECT_EQ(WriteIniString("Installer", "Version", "1", scratch.Path("nowhere\\new.ini")), 0);
}

}  // namespace
}  // namespace setvora::IniHandling
