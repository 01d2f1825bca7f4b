#include "window/save_and_exit.h"

#include "registration/altitude_files.h"
#include "window/option_files.h"
#include "window/seasonal_variants.h"

namespace setvora {

void SaveAndExit(Main& main) {
    if (!SwitchSeasonalVariants(main)) {
        // Run from the close-time question, the window is closing already: a
        // second close would only enter its close handling again.
        if (!main.Closing) main.view.CloseWindow();
        return;
    }
    InvertOption(main, LandclassBox);  // back to its plain sense: ticked, file wanted active
    SetWantedStates(main);
    SwitchOptionFiles(main);
    SyncAltitudeFiles(main, "", false);
    main.platform.system.EndProgram();
}

}  // namespace setvora
