// Product.cfg read from a real file through the Win32 file system and INI seams.
#include "services/product_info.h"

#include <gtest/gtest.h>

#include "fake_system_environment.h"
#include "platform/win32/win32_file_system.h"
#include "scratch_folder.h"
#include "services/win32/win32_ini_files.h"

namespace setvora::ConfigFunctions {
namespace {

// The test expects both outcomes of reading PRODUCT.CFG from the program folder: the
// unknown-version text while the file is absent, and the cleaned-up version once it exists.
TEST(ProductInfoOnDisk, ReadsTheVersionAndTheManualFromProductCfg) {
    testing::ScratchFolder scratch;
    Win32FileSystem files;
    Win32IniFiles ini;
    testing::FakeSystemEnvironment system;
    system.programFolder = scratch.Folder();
    // Both out-parameters start as "kept", so the test can tell a value left alone from one that
    // was overwritten.
    std::string manualName = "kept", productPage = "kept";

    // No file yet: the unknown-version text comes back and manualName is not touched.
    EXPECT_EQ(ReadProductInfo(files, ini, system, manualName, productPage), "Version: unknown");
    EXPECT_EQ(manualName, "kept");

    // The version is written with an inner space and a trailing space, and the file has no product
    // page key. The expectations below turn "1 10" into "1.10" and clear productPage to empty.
    scratch.Write("PRODUCT.CFG", "[Installer]\r\nVersion = 1 10 \r\nManualName=Manual NB.pdf\r\n");
    EXPECT_EQ(ReadProductInfo(files, ini, system, manualName, productPage), "Version: 1.10");
    EXPECT_EQ(manualName, "Manual NB.pdf");
    EXPECT_EQ(productPage, "");
}

}  // namespace
}  // namespace setvora::ConfigFunctions
