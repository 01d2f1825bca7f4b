#include "standin_installation.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/file_pattern.h"

namespace setvora::testing {
namespace {

// RemoveRegistry deletes the whole VendorKey tree under SOFTWARE, and SimulatorKey lies below it,
// so the value goes with it.
constexpr char SimulatorKey[] = "SOFTWARE\\Lockheed Martin\\Prepar3D v4";
constexpr char VendorKey[] = "Lockheed Martin";
// It is only compared after upper-casing, so its mixed case has no effect on which processes
// match.
constexpr char StandinName[] = "Prepar3d.EXE";

// Turns a failed step into a std::runtime_error that names the step and carries GetLastError, so a
// broken setup stops the test at once.
void Check(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error("stand-in installation: " + what + " failed, error " + std::to_string(GetLastError()));
}

void MakeFolder(const std::string& path) {
    // The error_code overload reports failure instead of throwing filesystem_error, so every
    // failure gets the same Check message; a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    Check(!error, "creating " + path);
}

// Removes a tree, read-only files included.
void RemoveTree(const std::string& path) {
    std::error_code error;
    // A tree that is not there is nothing to remove, as on a first run.
    if (!std::filesystem::exists(path, error)) return;
    // Clearing each entry's attributes first lets remove_all delete files that a test marked
    // read-only.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
        SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(path, error);
    Check(!error, "removing " + path);
}

UniqueKey OpenSimulatorKey() {
    UniqueKey key;
    // KEY_WOW64_64KEY makes even a 32-bit test process write the 64-bit view, and RegCreateKeyExA
    // creates the key when it is missing.
    Check(RegCreateKeyExA(HKEY_LOCAL_MACHINE, SimulatorKey, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                          key.Put(), nullptr) == ERROR_SUCCESS,
          "opening the simulator's registry key");
    return key;
}

// Takes raw bytes of any registry type with their byte count, so fault tests can store a wrong
// type or a number.
void SetValue(DWORD type, const void* data, DWORD size) {
    const UniqueKey key = OpenSimulatorKey();
    Check(RegSetValueExA(key.Get(), "SetupPath", 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS,
          "writing SetupPath");
}

void RemoveRegistry() {
    UniqueKey software;
    // An absent key or tree is normal here, so neither result is checked.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, software.Put()) ==
        ERROR_SUCCESS)
        RegDeleteTreeA(software.Get(), VendorKey);
}

std::string VendorDataFolder() {
    char folder[MAX_PATH] = {};
    Check(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)),
          "finding the common application data folder");
    // The vendor folder is removed whole by the constructor and destructor, and the data folder
    // lies below it.
    return std::string(folder) + "\\" + VendorKey;
}

// The stand-in simulator as the build made it.
const char* BuiltStandin() { return SETVORA_STANDIN_EXE; }

// The lines of a record file of the stand-in simulator; none when it has not written one.
std::vector<std::string> LinesOf(const std::string& path) {
    std::vector<std::string> lines;
    if (!PathExists(path)) return lines;
    std::istringstream text(ReadText(path));
    std::string line;
    while (std::getline(text, line)) {
        // Reading in binary keeps a CR before each LF; stripping it turns "a\r\nb\r\n" into {"a",
        // "b"}, the same as LF-only text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

StandinInstallation::StandinInstallation(const std::string& name, const StandinParts& parts)
    : root_("C:\\setvora standin\\" + name + "-" + std::to_string(GetCurrentProcessId())),
      installFolder_(root_ + "\\Lockheed Martin\\Prepar3D v4\\"),
      addonFolder_(root_ + "\\Addons\\Norvanta Brevaldt, Halvesk") {
    EndStandinSimulators();
    RemoveTree(root_);
    RemoveTree(VendorDataFolder());
    RemoveRegistry();

    // SetupPath is written even when the install folder is not made, so a test can have a value
    // that points nowhere.
    if (parts.setupPath) SetSetupPath(installFolder_);
    if (parts.installFolder) MakeFolder(installFolder_);
    // CopyFileA with FALSE overwrites, and the copy only happens when the install folder exists.
    if (parts.installFolder && parts.executable)
        Check(CopyFileA(BuiltStandin(), Executable().c_str(), FALSE), "copying the stand-in simulator");
    if (parts.installFolder && parts.worldScenery) MakeFolder(WorldSceneryFolder());
    if (parts.dataFolder) MakeFolder(DataFolder());
    if (parts.dataFolder && parts.addonList) WriteAddonList(parts.addonListText);
    // The add-on SCENERY folder is made in every case; create_directories also makes the root and
    // the add-on folder above it.
    MakeFolder(addonFolder_ + "\\SCENERY");
    if (!parts.altitudeFiles.empty()) MakeFolder(AltFolder());
    // Each altitude file holds "altitude " plus its own name, so a test can tell the files apart
    // by their content.
    for (const std::string& file : parts.altitudeFiles) WriteText(AltFolder() + "\\" + file, "altitude " + file);
}

StandinInstallation::~StandinInstallation() {
    try {
        // Same clearing, in the same order, as the constructor.
        EndStandinSimulators();
        RemoveTree(root_);
        RemoveTree(VendorDataFolder());
        RemoveRegistry();
    } catch (const std::exception&) {
        // A destructor must not throw; the next installation clears what is left.
    }
}

// Static and under the common application data folder, not under root_, so all tests share it.
std::string StandinInstallation::DataFolder() { return VendorDataFolder() + "\\Prepar3D V4"; }

std::string StandinInstallation::AddonListPath() { return DataFolder() + "\\Add-ons.cfg"; }

void StandinInstallation::SetSetupPath(const std::string& text, std::uint32_t type) {
    // The size counts the terminating NUL as REG_SZ expects: "C:\x\" is 5 characters and is
    // written as 6 bytes.
    SetValue(type, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void StandinInstallation::SetSetupPathNumber(std::uint32_t number) {
    // Copying into a DWORD makes exactly 4 bytes go out as REG_DWORD.
    const DWORD value = number;
    SetValue(REG_DWORD, &value, sizeof value);
}

void StandinInstallation::RemoveSetupPath() {
    // Opening creates the key if needed, so afterwards the key exists without the value; a failed
    // delete of an absent value is ignored.
    const UniqueKey key = OpenSimulatorKey();
    RegDeleteValueA(key.Get(), "SetupPath");
}

void StandinInstallation::SetMode(const std::string& mode) {
    const std::string path = installFolder_ + "standin.mode";
    if (mode.empty()) {
        DeleteFileA(path.c_str());
    } else {
        WriteText(path, mode);
    }
}

std::vector<std::string> StandinInstallation::ReceivedCommandLines() const {
    return LinesOf(installFolder_ + "standin.commands");
}

std::vector<std::string> StandinInstallation::ReceivedShowStates() const {
    return LinesOf(installFolder_ + "standin.show");
}

std::string StandinInstallation::AddonList() const { return ReadText(AddonListPath()); }

void StandinInstallation::WriteAddonList(const std::string& text) const { WriteText(AddonListPath(), text); }

void EndStandinSimulators() {
    // A snapshot lists every process on the machine once; the loop filters it by executable name.
    const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    Check(static_cast<bool>(snapshot), "listing the processes");
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry)) {
        if (UpperCase(entry.szExeFile) != UpperCase(StandinName)) continue;
        const UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        // A process that ended meanwhile, or cannot be opened, is skipped.
        if (!process) continue;
        TerminateProcess(process.Get(), 1);
        // Waits up to 10 seconds so the executable is released before a tree removal.
        WaitForSingleObject(process.Get(), 10000);
    }
}

// Any attributes count, so folders exist too.
bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadText(const std::string& path) {
    // Binary mode returns the bytes unchanged, CR included.
    std::ifstream file(path, std::ios::binary);
    Check(file.good(), "reading " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    // trunc replaces old content; the check after writing catches a failed open as well as a
    // failed write.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    Check(file.good(), "writing " + path);
}

void SetReadOnly(const std::string& path, bool readOnly) {
    // FILE_ATTRIBUTE_NORMAL clears every other attribute, not only read-only.
    Check(SetFileAttributesA(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL),
          "setting the attributes of " + path);
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload a missing folder yields an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    return names;
}

LockedFile::LockedFile(const std::string& path)
    : file_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
    Check(static_cast<bool>(file_), "locking " + path);
}

RunningSimulator::RunningSimulator(const StandinInstallation& installation) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The path is quoted because it holds blanks; CreateProcessA may write into the command line,
    // hence a mutable std::string.
    std::string commandLine = '"' + installation.Executable() + "\" -stay";
    Check(CreateProcessA(installation.Executable().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &started),
          "starting the stand-in simulator");
    // Only the process handle is kept; the thread handle is closed at once.
    CloseHandle(started.hThread);
    process_ = UniqueKernelHandle(started.hProcess);
}

RunningSimulator::~RunningSimulator() {
    // Terminates and waits up to 10 seconds so the installation's destructor can remove the
    // executable.
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), 10000);
}

}  // namespace setvora::testing
