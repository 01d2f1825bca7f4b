/*
 * Answers questions about the process and the machine through Win32 calls: rights, elevation, the
 * User Account Control policy, running processes and shell folder paths. Handles and COM objects
 * are kept in the unique holders and ComPtr, so each function holds none of them after it returns.
 * Finding a process first asks WMI inside a COM apartment that lives only for that call. A
 * toolhelp snapshot of the process list is the fallback.
 */
#include "services/win32/process_environment.h"

#include <windows.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <wbemdisp.h>

#include <cstring>

#include "platform/win32/unique_handle.h"
#include "services/win32/registry_access.h"

namespace setvora::ConfigFunctions {
namespace {

// COM for the calling thread, for as long as the object lives.
class ComApartment {
public:
    // The result is kept, so the destructor knows whether this object must undo the
    // initialisation.
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        // Only a successful call, S_OK or S_FALSE, is balanced by CoUninitialize; a failure leaves
        // the thread's COM as it was.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;  // RPC_E_CHANGED_MODE: the thread already has COM, in another apartment
};

std::wstring Wide(const std::string& text) {
    // The first call measures the wide length in the ANSI code page, and the second fills the
    // string; an empty text gives an empty result.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

UniqueBstr Bstr(const std::wstring& text) {
    // Allocated with the exact length taken from the wide string.
    return UniqueBstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

// The name as a WQL string literal's content: a quote or backslash in it
// must not end the literal or change the query.
std::wstring WqlLiteral(const std::string& text) {
    std::wstring literal;
    for (const wchar_t c : Wide(text)) {
        // Example: a'b.exe becomes a\'b.exe between the quotes.
        if (c == L'\'' || c == L'\\') literal += L'\\';
        literal += c;
    }
    return literal;
}

}  // namespace

bool HasAdminRights() {
    // Opening succeeds only for an account granted this access; the holder closes the handle when
    // it goes out of scope.
    const UniqueServiceHandle manager(OpenSCManagerA(nullptr, nullptr, GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE));
    return static_cast<bool>(manager);
}

std::optional<bool> IsTokenElevated() {
    UniqueKernelHandle token;
    // TOKEN_QUERY is enough to read TokenElevation. Either failure gives empty, which
    // RestartCanElevate treats as no restart.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put())) return std::nullopt;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size)) return std::nullopt;
    return elevation.TokenIsElevated != 0;
}

std::optional<std::uint32_t> UserAccountControlSetting() {
    const RegistryValue value =
        ReadRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System",
                          "EnableLUA", KEY_READ | KEY_WOW64_64KEY);
    // A REG_DWORD comes back from ReadRegistryValue as int32, and the cast keeps its bits. A text
    // value or a missing value gives empty.
    if (const auto* number = std::get_if<std::int32_t>(&value)) return static_cast<std::uint32_t>(*number);
    return std::nullopt;
}

std::optional<bool> QueryProcessThroughWmi(const std::string& processName) {
    // Declared first, so COM stays initialised until services and processes, declared after it,
    // are released.
    const ComApartment apartment;
    ComPtr<ISWbemServices> services;
    if (FAILED(CoGetObject(L"winmgmts:", nullptr, IID_ISWbemServices, reinterpret_cast<void**>(services.Put()))))
        return std::nullopt;

    // Only Name is selected; the number of matches is all that is used.
    const UniqueBstr query = Bstr(L"SELECT Name FROM Win32_Process WHERE Name='" + WqlLiteral(processName) + L"'");
    const UniqueBstr language = Bstr(L"WQL");
    ComPtr<ISWbemObjectSet> processes;
    long count = 0;
    if (!query || !language ||
        FAILED(services->ExecQuery(query.Get(), language.Get(), wbemFlagReturnImmediately, nullptr, processes.Put())) ||
        FAILED(processes->get_Count(&count)))
        return std::nullopt;
    // Any match counts as running. Zero matches is a real "not running", unlike the empty results
    // of the failures above.
    return count != 0;
}

std::optional<bool> FindProcessInSnapshot(const std::string& processName) {
    // The snapshot holds the processes of this moment, and its holder closes the handle.
    const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return std::nullopt;
    PROCESSENTRY32 entry{};
    // dwSize must be set before Process32First, or the call fails.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry)) {
        // The first name equal in any case ends the walk.
        if (lstrcmpiA(entry.szExeFile, processName.c_str()) == 0) return true;
    }
    // Reached when the walk ends without a match, also when Process32First itself fails.
    return false;
}

bool IsProcessRunning(const std::string& processName) {
    if (const std::optional<bool> running = QueryProcessThroughWmi(processName)) return *running;
    // Without WMI the process list decides; only when that cannot be had
    // either does the answer fall back to "not running".
    return FindProcessInSnapshot(processName).value_or(false);
}

std::string GetShellFolderPath(std::int32_t csidl) {
    UniqueItemList items;
    // Any result other than S_OK gives empty, S_FALSE included.
    if (SHGetSpecialFolderLocation(nullptr, csidl, items.Put()) != S_OK) return {};
    char path[512] = {};
    // The buffer starts zeroed, so a call that writes nothing comes back as "".
    SHGetPathFromIDListA(items.Get(), path);
    // A buffer without a NUL byte holds no path.
    if (std::memchr(path, '\0', sizeof path) == nullptr) return {};
    return path;
}

}  // namespace setvora::ConfigFunctions
