/*
 * Scans the add-on list one line at a time. MarkersIn looks only at the line's "[" and "=" bytes
 * and asks each marker whether it is anchored there. TakeLine then turns the markers found into
 * section state.
 */
#include "registration/addon_list_scan.h"

#include "platform/file_pattern.h"
#include "registration/byte_search.h"

namespace setvora {
namespace {

// Fixed ASCII words: compared in ASCII upper case, whatever the code page.
const ListMarker HeaderMarker("[PACKAGE.", AsciiUpperCase);
const ListMarker ActiveMarker("ACTIVE=TRUE", AsciiUpperCase);
const ListMarker TitleMarker("TITLE=", AsciiUpperCase);

}  // namespace

// The anchor is the first "[" or "=" in the text: 0 for "[PACKAGE.", 5 for "TITLE=", 6 for
// "ACTIVE=TRUE" and 4 for "PATH=...".
ListMarker::ListMarker(std::string upperText, const UpperCaseTable& upper)
    : text_(std::move(upperText)), anchor_(text_.find_first_of("[=")), upper_(upper) {}

// Inline: the scan asks each marker at every "[" and "=" of the list.
inline bool ListMarker::AnchoredAt(const std::string& line, std::size_t at) const {
    // The cheap byte test runs first. "at >= anchor_" keeps at - anchor_ from wrapping below zero.
    // For "Title=x", the "=" at 5 meets anchor 5, and the comparison starts at 0.
    return line[at] == text_[anchor_] && at >= anchor_ && upper_.HoldsAt(line, at - anchor_, text_);
}

AddonListScan::AddonListScan(const std::string& programFolder, const UpperCaseTable& upper)
    : ownFolder_(upper.Upper(TrimSpaces("PATH=" + programFolder)), upper) {}

AddonListScan::Held AddonListScan::MarkersIn(const std::string& line) const {
    Held held;
    const char* const end = line.data() + line.size();
    for (const char* at = FindEitherByte(line.data(), end, '[', '='); at != end;
         at = FindEitherByte(at + 1, end, '[', '=')) {
        const std::size_t place = static_cast<std::size_t>(at - line.data());
        // The || skips the comparison once a marker has already been found on this line.
        held.header = held.header || HeaderMarker.AnchoredAt(line, place);
        held.ownFolder = held.ownFolder || ownFolder_.AnchoredAt(line, place);
        held.active = held.active || ActiveMarker.AnchoredAt(line, place);
        held.title = held.title || TitleMarker.AnchoredAt(line, place);
    }
    return held;
}

bool AddonListScan::TakeLine(const std::string& line) {
    const Held held = MarkersIn(line);
    if (held.header) {
        // A header after the own section ends the scan. Headers before it discard the previous
        // section's state.
        if (ownSectionFound_) return false;
        sectionOpen_ = true;
        active_ = false;
        title_.clear();
        return true;
    }
    if (!sectionOpen_) return true;
    if (held.ownFolder) {
        ownSectionFound_ = true;
    } else if (held.active) {
        active_ = true;
    } else if (held.title) {
        // The title is everything after the line's first "=", kept untrimmed.
        title_ = line.substr(line.find('=') + 1);
    }
    return true;
}

}  // namespace setvora
