#pragma once
// The rules by which the add-on list names the add-on's own entry: only a line
// holding "[Package." opens a section; within a section a line counts for the
// first of the own "PATH=", "ACTIVE=TRUE" and "TITLE=" that it holds; the scan
// ends at the first header after the own section. Every test ignores case.

#include <cstddef>
#include <string>

#include "platform/upper_case_table.h"

namespace setvora {

// A text the scan looks for, upper-cased through `upper`, the table that also
// upper-cases the line's bytes where they are compared with it. Each holds a
// "[" or an "=", which few places of a list line have: it is compared only
// where the line has the first of them that it holds (its anchor).
class ListMarker {
public:
    ListMarker(std::string upperText, const UpperCaseTable& upper);

    // Whether the line holds the marker with its anchor at `at`, letters in any
    // case. Defined beside the scan, its one caller.
    inline bool AnchoredAt(const std::string& line, std::size_t at) const;

private:
    std::string text_;
    std::size_t anchor_;
    const UpperCaseTable& upper_;
};

class AddonListScan {
public:
    // `upper` is the system's upper case: the program folder is compared in it.
    AddonListScan(const std::string& programFolder, const UpperCaseTable& upper);

    // Takes the next line of the list; false once the scan has ended.
    bool TakeLine(const std::string& line);

    bool OwnSectionFound() const { return ownSectionFound_; }
    bool Active() const { return active_; }
    // The own section's title, as written after the first "=" of its line.
    const std::string& Title() const { return title_; }

private:
    struct Held {
        bool header = false;
        bool ownFolder = false;
        bool active = false;
        bool title = false;
    };
    // The markers that the line holds, found in one pass over it.
    Held MarkersIn(const std::string& line) const;

    ListMarker ownFolder_;  // "PATH=" and the program folder
    bool sectionOpen_ = false;
    bool ownSectionFound_ = false;
    bool active_ = false;
    std::string title_;
};

}  // namespace setvora
