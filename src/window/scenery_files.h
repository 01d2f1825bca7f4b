#pragma once
// The scenery folder and the one way its option and variant files are switched:
// a rename into a target name, with the disk checked at that moment so that no
// step ever deletes the last file of an option or variant.

#include <string>

#include "state/main_state.h"

namespace setvora {

// The program folder followed by "\SCENERY\".
std::string SceneryFolder(Main& main);

// True when the file listing yields the name in the scenery folder (any case).
bool SceneryFileExists(Main& main, const std::string& name);

// What a switch does when a file of the target name already stands.
enum class WhenTargetExists {
    ReplaceTarget,  // delete that file, then rename the source into its place
    DeleteSource,   // keep that file and delete the source instead
};

// Gives the scenery file `sourceName` the name `targetName` (both in the
// scenery folder, of the same option or variant). A file is deleted only
// while the other of the two exists, so one file always keeps the option.
// A source that is gone while the target stands has been switched already
// and is left alone; a source that is gone without a target reaches the
// rename, whose error box reports it.
void SwitchSceneryFile(Main& main, const std::string& sourceName, const std::string& targetName, WhenTargetExists rule);

}  // namespace setvora
