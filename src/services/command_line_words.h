#pragma once
// The words of the program's command line.

#include <string>
#include <vector>

namespace setvora::ConfigFunctions {

// Splits the command-line argument text at blanks and tabs only; quotation
// marks are ordinary characters. Element 0 is always empty, elements 1 to n
// hold the first n words, n at most `maxWords`. The last word kept is whole.
std::vector<std::string> GetCommandLineWords(const std::string& arguments, int maxWords = 10);

}  // namespace setvora::ConfigFunctions
