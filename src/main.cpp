// Setvora.exe: builds the real implementations of the seams, creates the
// window hidden, raises its Load event (start-up, which shows the window), and
// runs the message loop until the window is destroyed.

#include <windows.h>
#include <objbase.h>

#include <exception>

#include "platform/win32/process_launcher_win32.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_file_system.h"
#include "registration/registration_commands.h"
#include "services/win32/win32_ini_files.h"
#include "services/win32/win32_registry.h"
#include "services/win32/win32_system_environment.h"
#include "window/closing.h"
#include "window/option_boxes.h"
#include "window/save_and_exit.h"
#include "window/startup.h"
#include "window/win32/main_window.h"
#include "window/win32/pictures.h"

namespace setvora {
namespace {

// Delivers the window's events to the logic.
class LogicEvents final : public MainEvents {
public:
    explicit LogicEvents(Main& main) : main_(main) {}

    void Load() override { LoadMain(main_); }
    void Unload() override { UnloadMain(main_); }
    void Resize() override { ResizeMain(main_); }
    void AddonButtonClick() override { setvora::AddonButtonClick(main_); }
    void DefaultButtonClick() override { setvora::DefaultButtonClick(main_); }
    void ManualButtonClick() override { setvora::ManualButtonClick(main_); }
    void ExitButtonClick() override { SaveAndExit(main_); }
    void SelectBoxClick(int index) override { setvora::SelectBoxClick(main_, index); }
    void OrbxBoxClick() override { setvora::OrbxBoxClick(main_); }
    void HomeLinkClick(int index) override { setvora::HomeLinkClick(main_, index); }
    void VersionLabelClick() override { setvora::VersionLabelClick(main_); }
    void SelectBoxMouseMove(int index) override { setvora::SelectBoxMouseMove(main_, index); }
    void PreviewMouseMove() override { setvora::PreviewMouseMove(main_); }

private:
    Main& main_;
};

// The window's thread is a single-threaded COM apartment, as the shell asks.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

int Run(HINSTANCE instance) {
    ComApartment apartment;
    PictureDecoder decoder;
    WindowOwner owner;
    Win32FileSystem files;
    Win32Registry registry;
    Win32IniFiles ini;
    Win32SystemEnvironment system;
    Win32ProcessLauncher launcher(owner);
    Win32Dialogs dialogs(owner);
    Platform platform{files, registry, ini, system, launcher, dialogs};

    MainWindow window(instance, owner);
    Main main(platform, window);
    LogicEvents events(main);
    window.SetEvents(&events);

    window.Load();
    window.RethrowPendingException();
    return window.RunMessageLoop();
}

}  // namespace
}  // namespace setvora

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        return setvora::Run(instance);
    } catch (const std::exception& error) {
        // Nothing the logic expects ends here; say what went wrong rather than vanish.
        MessageBoxA(nullptr, error.what(), "Setvora", MB_OK | MB_ICONERROR);
        return 1;
    }
}
