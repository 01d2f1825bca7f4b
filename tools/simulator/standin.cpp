// The stand-in for Prepar3d.EXE used by the tests and the demo. It carries out
// the "-Configure:" command lines on the add-on list under ProgramData and
// exits. Started with "-stay" it runs until it is ended from outside.
//
// A file "standin.mode" beside it changes what it does, for fault tests:
//   nothing      end at once, list untouched
//   sleep <ms>   wait, then work as usual
//   hang         never end
//   fail <code>  end at once with that exit code, list untouched
//   damage       write a broken list: the edited list cut short, then NUL bytes
// Every command line it receives is appended to "standin.commands" beside it,
// and the show state it was started with ("hidden" or "shown") to "standin.show".

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <sstream>
#include <string>

#include "addon_list_edit.h"
#include "platform/win32/code_page_case.h"
#include "platform/win32/program_identity.h"
#include "platform/win32/unique_handle.h"

namespace {

std::optional<std::string> ReadWhole(const std::string& path) {
    const setvora::UniqueFileHandle file(
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::string();
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    DWORD count = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
    return text;
}

bool WriteWhole(const std::string& path, const std::string& text, DWORD disposition) {
    const setvora::UniqueFileHandle file(CreateFileA(path.c_str(),
                                                     disposition == OPEN_ALWAYS ? FILE_APPEND_DATA : GENERIC_WRITE,
                                                     FILE_SHARE_READ, nullptr, disposition, 0, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

std::string AddonListPath() {
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::string(folder) + "\\Lockheed Martin\\Prepar3D V4\\Add-ons.cfg";
}

// "hidden" only when the starter asked for SW_HIDE through STARTF_USESHOWWINDOW.
std::string ShowState() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE ? "hidden" : "shown";
}

std::string Damaged(const std::string& list) { return list.substr(0, list.size() / 2) + std::string(8, '\0'); }

int Configure(const std::string& arguments, bool damage) {
    const std::string word = "-Configure:";
    if (arguments.compare(0, word.size(), word) != 0) return 2;
    const std::optional<standin::ConfigureRequest> request = standin::ParseConfigureRequest(arguments);
    if (!request) return 2;
    const std::string listPath = AddonListPath();
    const std::optional<std::string> list = ReadWhole(listPath);
    if (!list) return 3;
    std::string edited = request->operation == "Add" ? standin::AddPackage(*list, request->title, request->path)
                                                     : standin::RemovePackage(*list, request->path);
    if (damage) edited = Damaged(edited);
    return WriteWhole(listPath, edited, CREATE_ALWAYS) ? 0 : 4;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string commandLine = GetCommandLineA();
    const std::string folder = setvora::FolderOfFile(setvora::ProgramFilePath(), setvora::SystemUpperCase());
    WriteWhole(folder + "\\standin.commands", commandLine + "\r\n", OPEN_ALWAYS);
    WriteWhole(folder + "\\standin.show", ShowState() + "\r\n", OPEN_ALWAYS);

    const std::string arguments = setvora::ArgumentsAfterProgramName(commandLine);
    if (arguments == "-stay") Sleep(INFINITE);

    std::istringstream modeFile(ReadWhole(folder + "\\standin.mode").value_or(""));
    std::string mode;
    unsigned long number = 0;
    modeFile >> mode >> number;
    if (mode == "nothing") return 0;
    if (mode == "fail") return static_cast<int>(number);
    if (mode == "hang") Sleep(INFINITE);
    if (mode == "sleep") Sleep(static_cast<DWORD>(number));
    return Configure(arguments, mode == "damage");
}
