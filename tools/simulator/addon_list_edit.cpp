/*
 * Edits the text of an add-on list as a vector of lines: SplitLines breaks it on CR, LF or CRLF,
 * the edits work on whole sections, and JoinLines writes every line back ending in CRLF.
 * ParseConfigureRequest picks each field out of the command text by the key before it and the text
 * after it. Header and PATH matching ignore case through setvora::UpperCase.
 */
#include "addon_list_edit.h"

#include <algorithm>
#include <vector>

#include "platform/file_pattern.h"

namespace standin {
namespace {

// When the text is shorter than start, substr returns all of it, so the comparison fails.
bool StartsWith(const std::string& text, const std::string& start) {
    return setvora::UpperCase(text.substr(0, start.size())) == setvora::UpperCase(start);
}

// "a\r\nb\n\nc" gives "a", "b", "", "c"; a CRLF counts as one break, and a final line without a
// break is kept only when it is not empty.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

constexpr char PackageHeader[] = "[Package.";

// atoi reads the digits after the header, so "[Package.3]" gives 4; with no package sections the
// result is 0.
int NextPackageNumber(const std::vector<std::string>& lines) {
    int next = 0;
    for (const std::string& line : lines) {
        if (StartsWith(line, PackageHeader))
            next = std::max(next, std::atoi(line.c_str() + sizeof PackageHeader - 1) + 1);
    }
    return next;
}

// With no key the result is empty; with an empty end, or an end that is not found, the field runs
// to the end of the arguments.
std::string Field(const std::string& arguments, const std::string& key, const std::string& end) {
    const std::size_t start = arguments.find(key);
    if (start == std::string::npos) return {};
    const std::size_t from = start + key.size();
    const std::size_t to = end.empty() ? std::string::npos : arguments.find(end, from);
    return arguments.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

std::optional<ConfigureRequest> ParseConfigureRequest(const std::string& arguments) {
    if (arguments.find("Category=Add-on Package") == std::string::npos) return std::nullopt;
    ConfigureRequest request{Field(arguments, "Operation=", ","), Field(arguments, "Title=", ", Path="),
                             Field(arguments, ", Path=", "")};
    // Any other operation, including an empty one when "Operation=" is absent, makes the text no
    // request.
    if (request.operation != "Add" && request.operation != "Remove") return std::nullopt;
    return request;
}

std::string AddPackage(const std::string& list, const std::string& title, const std::string& path) {
    std::vector<std::string> lines = SplitLines(list);
    const int number = NextPackageNumber(lines);
    // Puts one blank line before the new section unless the list is empty or already ends with a
    // blank line.
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    for (const std::string& line : {PackageHeader + std::to_string(number) + "]", "PATH=" + path, "TITLE=" + title,
                                    std::string("ACTIVE=TRUE"), std::string("REQUIRED=FALSE")})
        lines.push_back(line);
    return JoinLines(lines);
}

std::string RemovePackage(const std::string& list, const std::string& path) {
    const std::vector<std::string> lines = SplitLines(list);
    std::vector<std::string> kept;
    std::size_t i = 0;
    while (i < lines.size()) {
        std::size_t end = i + 1;  // a section runs to the next header of any kind
        while (end < lines.size() && !StartsWith(lines[end], "[")) ++end;
        const std::string pathLine = setvora::UpperCase("PATH=" + path);
        // Lines before the first header form a run that does not start with "[Package.", so they
        // are always kept.
        const bool named = StartsWith(lines[i], PackageHeader) &&
                           std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       lines.begin() + static_cast<std::ptrdiff_t>(end),
                                       [&](const std::string& line) { return setvora::UpperCase(line) == pathLine; });
        if (!named)
            kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                        lines.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return JoinLines(kept);
}

}  // namespace standin
