#include "services/command_line_words.h"

namespace setvora::ConfigFunctions {

// Example: "a  b c" with maxWords 2 gives {"", "a", "b"}; the loop stops when a third word would
// begin.
std::vector<std::string> GetCommandLineWords(const std::string& arguments, int maxWords) {
    std::vector<std::string> words(1);
    bool insideWord = false;
    for (const char c : arguments) {
        if (c == ' ' || c == '\t') {
            insideWord = false;
            continue;
        }
        if (!insideWord) {
            // The limit is tested only where a new word begins.
            if (static_cast<int>(words.size()) - 1 >= maxWords) break;
            words.emplace_back();
            insideWord = true;
        }
        // Characters go into the last word, which began at the first non-blank after a gap.
        words.back() += c;
    }
    return words;
}

}  // namespace setvora::ConfigFunctions
