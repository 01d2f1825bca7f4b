#pragma once
// The rules by which the add-on list names the add-on's own entry: only a line
// holding "[Package." opens a section; within a section a line counts for the
// first of the own "PATH=", "ACTIVE=TRUE" and "TITLE=" that it holds; the scan
// ends at the first header after the own section. Every test ignores case.

#include <string>

namespace setvora {

class AddonListScan {
public:
    explicit AddonListScan(const std::string& programFolder);

    // Takes the next line of the list; false once the scan has ended.
    bool TakeLine(const std::string& line);

    bool OwnSectionFound() const { return ownSectionFound_; }
    bool Active() const { return active_; }
    // The own section's title, as written after the first "=" of its line.
    const std::string& Title() const { return title_; }

private:
    std::string ownFolderText_;  // "PATH=" and the program folder, upper-cased
    std::string upper_;          // the current line, upper-cased
    bool sectionOpen_ = false;
    bool ownSectionFound_ = false;
    bool active_ = false;
    std::string title_;
};

}  // namespace setvora
