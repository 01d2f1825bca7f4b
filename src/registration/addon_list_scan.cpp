#include "registration/addon_list_scan.h"

#include "platform/file_pattern.h"

namespace setvora {
namespace {

bool Holds(const std::string& upperLine, const std::string& upperText) {
    return upperLine.find(upperText) != std::string::npos;
}

}  // namespace

AddonListScan::AddonListScan(const std::string& programFolder)
    : ownFolderText_(UpperCase(TrimSpaces("PATH=" + programFolder))) {}

bool AddonListScan::TakeLine(const std::string& line) {
    upper_ = UpperCase(line);
    if (Holds(upper_, "[PACKAGE.")) {
        if (ownSectionFound_) return false;
        sectionOpen_ = true;
        active_ = false;
        title_.clear();
        return true;
    }
    if (!sectionOpen_) return true;
    if (Holds(upper_, ownFolderText_)) {
        ownSectionFound_ = true;
    } else if (Holds(upper_, "ACTIVE=TRUE")) {
        active_ = true;
    } else if (Holds(upper_, "TITLE=")) {
        title_ = line.substr(line.find('=') + 1);
    }
    return true;
}

}  // namespace setvora
