/*
 * Registers and deregisters the add-on through the simulator's configure command. Each path runs
 * the command, reads AddonStatus again from the add-on list, syncs the altitude files and then
 * refreshes the button. AddonButtonTag is non-empty only while the button is being refreshed, so
 * AddonButtonClick returns at once if it is entered during the refresh.
 */
#include "registration/registration_commands.h"

#include "platform/file_pattern.h"
#include "registration/addon_list.h"
#include "registration/addon_status.h"
#include "registration/altitude_files.h"
#include "registration/simulator.h"
#include "services/file_operations.h"

namespace setvora {
namespace {

constexpr char RemoveTitle[] = "Remove Airport in P3D Addon List";

// The executable in quotation marks; the title and the folder follow as they
// are, blanks and commas included, as the simulator expects them.
std::string ConfigureCommandLine(const Main& main, const std::string& operation, const std::string& title) {
    // SimPath must end in a backslash, because the executable's name is appended directly. With
    // "C:\\P3D\\", the line starts "\"C:\\P3D\\<executable>\" -Configure: Category=Add-on Package,
    // Operation=Add, Title=".
    return "\"" + main.SimPath + SimulatorExecutable +
           "\" -Configure: Category=Add-on Package, Operation=" + operation + ", Title=" + title +
           ", Path=" + main.ProgramFolder();
}

// Runs the command and waits for it; the outcome is learnt from the add-on list
// afterwards, so a command that did not start or did not end is only reported.
void RunConfigureCommand(Main& main, const std::string& commandLine) {
    const std::string executable = main.SimPath + SimulatorExecutable;
    const RunResult result = main.platform.launcher.RunHidden(executable, commandLine);
    // Only a failed start or a timeout is reported. Otherwise the caller learns the outcome from
    // the list.
    if (!result.started) {
        main.ShowMessage(ConfigFunctions::FileErrorText("Error while start of", executable, std::nullopt,
                                                        main.platform.files.Describe(result.error)),
                         MessageButtons::Ok, MessageIcon::Error, "Error!");
    } else if (result.timedOut) {
        // Ending it could leave the add-on list half written, so it keeps running.
        main.ShowMessage(
            "Prepar3d.EXE has not finished its configure command in time and still runs.\n"
            "The add-on list is read as it is now. Please end Prepar3d.EXE before you start P3D.",
            MessageButtons::Ok, MessageIcon::Error, "P3D V4 Configure Error");
    }
}

void Deregister(Main& main) {
    // Both NotRegistered and Unknown (-1) skip the command, since there is no entry known to
    // remove.
    if (main.AddonStatus <= AddonNotRegistered) return;
    RunConfigureCommand(main, ConfigureCommandLine(main, "Remove", main.AddonTitle));
    main.AddonStatus = ReadAddonStatus(main);
    // removeAll deletes the copies even if the list still names the add-on after the command.
    SyncAltitudeFiles(main, "", true);
    RefreshRegisterButton(main);
}

void Register(Main& main) {
    // An inactive entry already exists, so the command is not run again and the user is sent to
    // the simulator to switch it on.
    if (main.AddonStatus == AddonInactive) {
        main.ShowMessage(
            "Addon is already registered as Addon in P3D, but deactivated. Start P3D, open Options -> Add-ons and "
            "Check the Box behind " +
                main.AddonTitle,
            MessageButtons::Ok, MessageIcon::Information, "Addon deactivated in Sim");
    } else if (main.AddonStatus != AddonActive) {
        // This is reached for NotRegistered and Unknown. An Active status only refreshes the
        // button.
        RunConfigureCommand(main, ConfigureCommandLine(main, "Add", RegisteredTitle));
        main.AddonStatus = ReadAddonStatus(main);
        // Files are copied only when the new reading shows the entry active.
        if (main.AddonStatus == AddonActive) SyncAltitudeFiles(main, "", false);
    }
    RefreshRegisterButton(main);
}

}  // namespace

void SetAddonRegistration(Main& main, const std::string& action) {
    // The word is compared case-insensitively. Any word other than the two below only refreshes
    // the button.
    const std::string word = UpperCase(action);
    if (word == "DEACTIVATE") {
        Deregister(main);
    } else if (word == "ACTIVATE") {
        Register(main);
    } else {
        RefreshRegisterButton(main);
    }
}

void RefreshRegisterButton(Main& main) {
    main.AddonButtonTag = "NO";
    const bool active = main.AddonStatus == AddonActive;
    // Picture 1 shows the active state and 0 any other.
    main.view.SetPicture({ControlName::cbAddon}, {ControlName::PicBtn, active ? 1 : 0});
    main.view.SetCaption({ControlName::lbButton, 0}, active ? "Deregister Scenery" : "Register Scenery");
    main.AddonButtonTag.clear();
}

void RegisterAndConfirm(Main& main) {
    SetAddonRegistration(main, "ACTIVATE");
    // The confirmation needs the new reading to be Active. Failures were already reported by the
    // steps.
    if (main.AddonStatus == AddonActive)
        main.ShowMessage("Addon now registered, please start P3D after exit this Config tool", MessageButtons::Ok,
                         MessageIcon::Information, "Registration successful");
}

void AddonButtonClick(Main& main) {
    if (!main.AddonButtonTag.empty()) return;
    // Every status other than Active, Unknown included, goes straight to registering without
    // asking.
    if (main.AddonStatus != AddonActive) {
        RegisterAndConfirm(main);
        return;
    }
    if (main.ShowMessage("Are you sure to remove this Airport addon for P3D V4?", MessageButtons::YesNo,
                         MessageIcon::None, RemoveTitle) != MessageAnswer::Yes)
        return;
    SetAddonRegistration(main, "DEACTIVATE");
    // Success means the new reading is NotRegistered. Unknown or a remaining entry is reported as
    // an error.
    main.ShowMessage(main.AddonStatus == AddonNotRegistered
                         ? "Airport addon successful remove from P3D Addon List"
                         : "Error while try to remove Airport addon from P3D Addon List",
                     MessageButtons::Ok, MessageIcon::Information, RemoveTitle);
}

}  // namespace setvora
