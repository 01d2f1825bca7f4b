#include "window/scenery_files.h"

#include "platform/file_system.h"
#include "services/file_operations.h"

namespace setvora {

std::string SceneryFolder(Main& main) { return main.ProgramFolder() + "\\SCENERY\\"; }

bool SceneryFileExists(Main& main, const std::string& name) {
    return !FirstMatch(main.platform.files, SceneryFolder(main) + name).empty();
}

void SwitchSceneryFile(Main& main, const std::string& sourceName, const std::string& targetName,
                       WhenTargetExists rule) {
    FileSystem& files = main.platform.files;
    Dialogs& dialogs = main.platform.dialogs;
    const std::string source = SceneryFolder(main) + sourceName;
    const std::string target = SceneryFolder(main) + targetName;
    // The callers' source and target names never name the same file.
    // Usually no file of the target name stands yet and the rename alone does
    // the switch. A rename that fails changes nothing, so the checked path
    // below then runs as if it had not been tried, with the same boxes.
    if (files.Rename(source, target) == 0) return;
    if (!SceneryFileExists(main, targetName)) {
        ConfigFunctions::RenameFileChecked(files, dialogs, source, target);
        return;
    }
    if (!SceneryFileExists(main, sourceName)) return;
    if (rule == WhenTargetExists::DeleteSource) {
        ConfigFunctions::DeleteFileChecked(files, dialogs, source);
        return;
    }
    // A delete that fails has shown its box; the rename then meets the
    // remaining target and shows its own.
    ConfigFunctions::DeleteFileChecked(files, dialogs, target);
    ConfigFunctions::RenameFileChecked(files, dialogs, source, target);
}

}  // namespace setvora
