#include "registration/addon_list.h"

#include <string>

#include "registration/addon_list_scan.h"
#include "registration/addon_status.h"
#include "registration/simulator.h"
#include "registration/text_lines.h"

namespace setvora {
namespace {

// Feeds the list to the scan until the scan ends; false when the list cannot be
// opened or read. The list is closed when this returns.
bool ScanAddonList(Main& main, AddonListScan& scan) {
    ErrorCode error = 0;
    const std::unique_ptr<InputFile> file =
        main.platform.files.OpenForReading(main.ProgramDataPath + AddonListFile, error);
    if (!file) return false;
    TextLines lines(*file);
    std::string line;
    while (lines.Next(line)) {
        if (!scan.TakeLine(line)) return true;
    }
    return !lines.Failed();
}

}  // namespace

std::int32_t ReadAddonStatus(Main& main) {
    main.AddonTitle = RegisteredTitle;
    AddonListScan scan(main.ProgramFolder(), main.platform.system.AnsiUpperCase());
    if (!ScanAddonList(main, scan)) {
        main.ShowMessage("Could not read Add-ons.cfg!", MessageButtons::Ok, MessageIcon::Error,
                         "P3D V4 Installation Error");
        return AddonUnknown;
    }
    if (!scan.OwnSectionFound()) return AddonNotRegistered;
    main.AddonTitle = scan.Title();
    return scan.Active() ? AddonActive : AddonInactive;
}

}  // namespace setvora
