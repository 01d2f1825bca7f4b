/*
 * Runs the window's start-up in a fixed order from LoadMain. It checks the simulator process, the
 * command-line action and administrator rights before anything is shown or changed, then sets the
 * fixed captions and checks the simulator installation. Only then does it read and maybe change
 * the add-on's registration and load the option boxes, the seasonal variants and the altitude
 * files, so that when the window is marked as running it shows the disk as it is. CmdAction is
 * read before the rights check because an elevated restart hands it on.
 */
#include "window/startup.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/file_pattern.h"
#include "registration/addon_list.h"
#include "registration/addon_status.h"
#include "registration/altitude_files.h"
#include "registration/registration_commands.h"
#include "registration/simulator.h"
#include "registration/simulator_lookup.h"
#include "services/command_line_words.h"
#include "services/product_info.h"
#include "window/option_files.h"
#include "window/seasonal_variants.h"

namespace setvora {
namespace {

const char* const TitleFirst = "Norvanta Brevaldt";
const char* const TitleSecond = "Halvesk";

// Each fatal condition ends here with an OK error box in the given text and title, followed by the
// request to end the program.
void EndWithError(Main& main, const std::string& text, const std::string& title) {
    main.ShowMessage(text, MessageButtons::Ok, MessageIcon::Error, title);
    main.platform.system.EndProgram();
}

void RefuseRunningSimulator(Main& main) {
    // This is the first check after the controls are arranged, ahead of every step that touches
    // the registration or the scenery files.
    if (!main.platform.system.IsProcessRunning("PREPAR3D.EXE")) return;
    EndWithError(main, "Prepar3D Application still running. Please stop P3D first and restart the Configuration",
                 "Prepar3D.EXE is running");
}

// The last word that reads "ACTIVATE" or "DEACTIVATE" once upper-cased, whole.
void ReadCommandAction(Main& main) {
    const std::vector<std::string> words =
        ConfigFunctions::GetCommandLineWords(main.platform.system.CommandLineArguments());
    // Word 0 is skipped, and a later match overwrites an earlier one, so "activate deactivate"
    // leaves CmdAction at "DEACTIVATE". When no word matches, CmdAction keeps whatever it held
    // before.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string word = UpperCase(words[i]);
        if (word == "ACTIVATE" || word == "DEACTIVATE") main.CmdAction = word;
    }
}

void EnsureAdminRights(Main& main) {
    SystemEnvironment& system = main.platform.system;
    if (system.HasAdminRights()) return;
    // Where the prompt cannot give the rights, the new instance would lack
    // them too and start itself again without end.
    if (!system.CanElevate())
        EndWithError(main,
                     "The Configuration needs administrator rights, and Windows cannot give them to it here. "
                     "Please start the Configuration as administrator.",
                     "No Administrator Rights");
    // The same executable in the program folder is started again through the "runas" verb, and
    // this instance then ends; the new instance runs the whole start-up again with the rights.
    const std::string file = main.ProgramFolder() + "\\" + system.ProgramFileName() + ".exe";
    // Only the command action is handed on: "ACTIVATE" becomes the single parameter, and an empty
    // action passes no parameters at all.
    const std::optional<std::string> parameters =
        main.CmdAction.empty() ? std::nullopt : std::optional<std::string>(main.CmdAction);
    main.platform.launcher.ShellExecute(false, "runas", file, parameters, "", ShowNormal);
    system.EndProgram();
}

void SetFixedTexts(Main& main) {
    MainView& view = main.view;
    view.SetCaption({ControlName::lbTitel, 2}, TitleFirst);
    view.SetCaption({ControlName::lbTitel, 3}, TitleSecond);
    // These two stay hidden until MarkRunning shows them at the end of start-up.
    view.SetVisible({ControlName::cbAddon}, false);
    view.SetVisible({ControlName::lbButton, 0}, false);

    std::string productPage;  // read along, used nowhere
    const std::string version = ConfigFunctions::ReadProductInfo(main.platform.files, main.platform.ini,
                                                                 main.platform.system, main.ManualFile, productPage);
    view.SetCaption({ControlName::lbVersion}, version);
    view.SetVisible({ControlName::btnManual}, false);
    // The manual button is shown only when ManualFile is non-empty and the listing finds that name
    // in the program folder; an empty name skips the search.
    if (!main.ManualFile.empty() &&
        !FirstMatch(main.platform.files, main.ProgramFolder() + "\\" + main.ManualFile).empty())
        view.SetVisible({ControlName::btnManual}, true);

    view.SetPicture({ControlName::picBack, 0}, {ControlName::pic, 0});
    // A version of "1.2" and a revision of 7 give the caption "Setvora for Norvanta Brevaldt
    // Halvesk 1.2.7".
    view.SetWindowCaption(std::string("Setvora for ") + TitleFirst + " " + TitleSecond + " " + version + "." +
                          std::to_string(main.platform.system.RevisionNumber()));
}

struct InstallErrorBox {
    std::string text;
    std::string title;
};

// The box of an installation error; every code but the ones named is code 6.
InstallErrorBox InstallErrorFor(const Main& main) {
    const std::string installError = "P3D Install Error";
    switch (main.P3Derror) {
        case P3DNoSetupPath:
            return {"P3D V4 Install Path could not be found in the Registry", installError};
        case P3DNoInstallFolder:
            return {"P3D V4 Install Path could not be found: >" + main.SimPath + "<", installError};
        case P3DNoExecutable:
            return {"Prepar3D.EXE not exists in the P3D Installpath:\n" + main.SimPath +
                        "\nwhich is found in the Regkey: \n"
                        "Computer\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Lockheed Martin\\Prepar3D v4\\SetupPath",
                    "Registation/Deactivation not possible, missing Prepar3D.exe"};
        case P3DNoProgramData:
            return {"ProgramData Path will not provided, Tool could not check Status of Addon.", "Windows Error"};
        case P3DNoDataFolder:
            return {"The Path " + main.ProgramDataPath + "Lockheed Martin\\Prepar3D V4 could not be found",
                    installError};
        default:
            return {"Subfolder SCENERY\\WORLD\\SCENERY below P3D V4 Install Path could not be found: >" + main.SimPath +
                        "<",
                    installError};
    }
}

void LocateSimulator(Main& main) {
    main.P3Derror = CheckSimulatorInstall(main);
    // Codes at or below P3DFound let start-up go on. For a higher code the window is shown first,
    // and the error box follows.
    if (main.P3Derror <= P3DFound) return;
    main.view.ShowWindow();
    const InstallErrorBox box = InstallErrorFor(main);
    EndWithError(main, box.text, box.title);
}

void CarryOutCommandAction(Main& main) {
    // "ACTIVATE" changes the registration and start-up carries on; "DEACTIVATE" changes it and
    // ends the program before the window is shown.
    if (main.CmdAction.empty()) return;
    SetAddonRegistration(main, main.CmdAction);
    if (main.CmdAction == "DEACTIVATE") main.platform.system.EndProgram();
}

void OfferRegistration(Main& main) {
    // Only a status at or below AddonNotRegistered brings the question. Answering No leaves the
    // registration as it is, and start-up continues.
    if (main.AddonStatus > AddonNotRegistered) return;
    if (main.ShowMessage("Addon is not registered in P3D yet. Do you want to register it now?", MessageButtons::YesNo,
                         MessageIcon::None, "Addon not Registered in P3D add-ons") == MessageAnswer::Yes)
        RegisterAndConfirm(main);
}

void MarkRunning(Main& main) {
    // Changed is cleared last, so the box values set while loading do not count as changes.
    main.Tag = "RUN";
    main.Changed = false;
    main.view.SetVisible({ControlName::cbAddon}, true);
    main.view.SetVisible({ControlName::lbButton, 0}, true);
}

}  // namespace

void LoadMain(Main& main) {
    main.view.ArrangeControls();
    RefuseRunningSimulator(main);
    ReadCommandAction(main);
    EnsureAdminRights(main);
    SetFixedTexts(main);
    LocateSimulator(main);
    main.AddonStatus = ReadAddonStatus(main);
    CarryOutCommandAction(main);
    main.view.ShowWindow();
    OfferRegistration(main);
    RefreshRegisterButton(main);
    LoadOptionFiles(main);
    ListSeasonalVariants(main);
    // It is called with the same arguments Save + Exit uses after its switches.
    SyncAltitudeFiles(main, "", false);
    MarkRunning(main);
}

}  // namespace setvora
