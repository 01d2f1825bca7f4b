#pragma once
// The program's own identity: what follows its name on the command line, its
// folder and file name, and the revision number of its version resource.

#include <string>

namespace setvora {

class UpperCaseTable;

// The text after the program's name (quoted or not) on a command line,
// without the blanks and tabs that separate them.
std::string ArgumentsAfterProgramName(const std::string& commandLine);

// The folder of a file's full path, without a trailing backslash except at
// the root of a drive ("C:\"). The path is in the code page of `codePage`.
std::string FolderOfFile(const std::string& path, const UpperCaseTable& codePage);

// A file's name without folder and extension.
std::string FileStem(const std::string& path, const UpperCaseTable& codePage);

// The full path of the running program's file.
std::string ProgramFilePath();

// The last field of a file's version resource; 0 when it has none.
int FileRevisionNumber(const std::string& path);

}  // namespace setvora
