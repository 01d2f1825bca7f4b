#pragma once
// How the stand-in simulator changes its add-on list for the "-Configure:"
// command line: the request it reads from the command line, and the edits.

#include <optional>
#include <string>

namespace standin {

struct ConfigureRequest {
    std::string operation;  // "Add" or "Remove"
    std::string title;
    std::string path;
};

// The arguments after "-Configure:": "Category=..., Operation=..., Title=...,
// Path=...". The title runs to ", Path=" and the path to the end, so both may
// hold blanks and commas. Nothing when the text is no configure request.
std::optional<ConfigureRequest> ParseConfigureRequest(const std::string& arguments);

// Appends a "[Package.N]" section (N one above the highest in use) with PATH,
// TITLE and ACTIVE=TRUE. Lines end in CRLF in the result, whatever they were.
std::string AddPackage(const std::string& list, const std::string& title, const std::string& path);

// Drops every "[Package." section whose PATH line names `path` (in any case).
std::string RemovePackage(const std::string& list, const std::string& path);

}  // namespace standin
