#include "registration/altitude_files.h"

#include <vector>

#include "registration/addon_status.h"
#include "services/file_operations.h"

namespace setvora {

bool SyncAltitudeFiles(Main& main, const std::string& filter, bool removeAll) {
    FileSystem& files = main.platform.files;
    const std::string altFolder = main.ProgramFolder() + "\\ALT";
    // Gather every name before acting: the existence tests below are listings of their own.
    const std::vector<std::string> names = files.List(altFolder + "\\AFX_*_???ALT.BGL", false);
    if (names.empty()) {
        if (FirstMatch(files, altFolder, true).empty()) return true;  // no ALT folder: nothing to keep in line
        main.ShowMessage("Altithude Correction AFX Files missing in ALT subfolder!", MessageButtons::Ok,
                         MessageIcon::Error, "Installation Error");
        return false;
    }

    const bool copyMode = !removeAll && main.AddonStatus >= AddonActive;
    const std::string targetFolder = main.SimPath + "SCENERY\\WORLD\\SCENERY\\";
    const UpperCaseTable& upper = main.platform.system.AnsiUpperCase();
    const std::string upperFilter = upper.Upper(filter);
    for (const std::string& name : names) {
        const std::string target = targetFolder + name;
        const bool wanted = copyMode && (filter.empty() || upper.Find(name, upperFilter) != std::string_view::npos);
        if (wanted) {
            ConfigFunctions::CopyFileChecked(files, main.platform.dialogs, altFolder + "\\" + name, target);
        } else if (!FirstMatch(files, target).empty()) {
            // A failed delete is reported and the remaining names are still dealt with.
            ConfigFunctions::DeleteFileChecked(files, main.platform.dialogs, target);
        }
    }
    return true;
}

}  // namespace setvora
