/*
 * Builds the start-up benchmark's installation in the constructor and removes it in the
 * destructor. The constructor clears Root, writes the simulator's SetupPath under HKLM, creates
 * the install folder with a file under the simulator executable's name and the world scenery
 * folder, and writes an add-on list holding one active package that points at AddonFolder. It then
 * copies both executables into AddonFolder and writes Product.cfg, the manual, the scenery files
 * and the altitude files. The destructor removes Root and the data folder but leaves the registry
 * value in place.
 */
#include "bench_scene.h"

#include <windows.h>
#include <shlobj.h>

#include <stdexcept>

#include "bench_files.h"
#include "platform/win32/unique_handle.h"
#include "registration/simulator.h"

namespace setvora::bench {
namespace {

constexpr char Root[] = "C:\\setvora bench\\startup";
const std::string InstallFolder = std::string(Root) + "\\Lockheed Martin\\Prepar3D v4\\";
const std::string AddonFolder = std::string(Root) + "\\Addons\\Norvanta Brevaldt Halvesk";

const char* const SceneryFiles[] = {
    "Trelkon-XKTB-FLIB.bgl",  "Trelkon-XKTB-VOR.bgl", "Trelkon-XKTB-ZUF.bgl",     "XKTB_OBJ-Stat-AC.bgl",
    "XKTB_OBJ-Stat-GA.off",   "XKTB_OBJ-Cars.bgl",    "XKTB_EFF-Apronlights.bgl", "XKTB_DYN-Apron.bgl",
    "XKTB_CVX-LANDCLASS.bgl", "XKTB_GRASS.bgl",       "XKTB_GRASS-Orbx.off",      "XKTB_TREES.bgl",
    "XKTB_TREES-Orbx.off",
};
const char* const AltitudeFiles[] = {"AFX_XKTB_NBHALT.BGL", "AFX_XKTB_RWYALT.BGL"};

// Throws rather than returning an empty folder, since an empty folder would make every data path
// relative.
std::string CommonAppData() {
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        throw std::runtime_error("no common application data folder");
    return folder;
}

// KEY_WOW64_64KEY writes to the 64-bit registry view, and size + 1 stores the terminating NUL with
// the REG_SZ string.
void SetSetupPath(const std::string& folder) {
    UniqueKey key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, SimulatorRegistryKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY,
                        nullptr, key.Put(), nullptr) != ERROR_SUCCESS ||
        RegSetValueExA(key.Get(), SetupPathValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>(folder.size() + 1)) != ERROR_SUCCESS)
        throw std::runtime_error("cannot write the simulator's SetupPath");
}

}  // namespace

BenchScene::BenchScene(const std::string& setvoraExe, const std::string& baselineExe)
    : dataFolder_(CommonAppData() + "\\" + SimulatorDataFolder) {
    // Clears what a previous run left behind, so old files cannot alter the layout.
    RemoveTree(Root);
    SetSetupPath(InstallFolder);
    WriteFileText(InstallFolder + SimulatorExecutable, "stand-in");
    WriteFileText(InstallFolder + "Scenery\\World\\Scenery\\readme.txt", "world scenery");
    WriteFileText(dataFolder_ + "\\Add-ons.cfg", "[Package.0]\r\nPATH=" + AddonFolder +
                                                     "\r\nTITLE=Norvanta-Brevaldt Halvesk\r\nACTIVE=TRUE\r\n"
                                                     "REQUIRED=FALSE\r\n");
    CopyFileOver(setvoraExe, SetvoraExe());
    CopyFileOver(baselineExe, BaselineExe());
    WriteFileText(AddonFolder + "\\Product.cfg",
                  "[Installer]\r\nVersion=110\r\nManualName=Manual_XKTB.txt\r\n"
                  "ProductPage=\r\n");
    WriteFileText(AddonFolder + "\\Manual_XKTB.txt", "manual");
    // The content of each scenery and altitude file is just its own name.
    for (const char* name : SceneryFiles) WriteFileText(AddonFolder + "\\SCENERY\\" + name, name);
    for (const char* name : AltitudeFiles) WriteFileText(AddonFolder + "\\ALT\\" + name, name);
}

BenchScene::~BenchScene() {
    RemoveTree(Root);
    RemoveTree(dataFolder_);
}

std::string BenchScene::SetvoraExe() const { return AddonFolder + "\\Setvora.exe"; }
std::string BenchScene::BaselineExe() const { return AddonFolder + "\\BenchWindow.exe"; }

}  // namespace setvora::bench
