#pragma once
// Names a parameterised case after its description, as GoogleTest allows.

#include <cctype>
#include <string>

namespace setvora::testing {

struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};

}  // namespace setvora::testing
