#include "services/product_info.h"

#include <charconv>
#include <cmath>

#include "platform/file_pattern.h"

namespace setvora::ConfigFunctions {
namespace {

constexpr std::int16_t ValueRoom = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The version number shown for `version` (the version times 100): whole
// hundredths rounded half to even, written as "#.#0" with the regional
// decimal separator (".50" for 50, "1,10" for 110 on comma settings).
std::string VersionNumber(double version, const std::string& decimalSeparator) {
    // Rounds `version` itself, not version / 100: 101.5 is exact in binary,
    // 1.015 is not and would round down.
    double hundredths = std::round(version);
    if (std::fabs(hundredths - version) == 0.5 && std::fmod(hundredths, 2.0) != 0.0) hundredths -= 1.0;
    const double cents = std::fmod(hundredths, 100.0);
    const double whole = (hundredths - cents) / 100.0;

    std::string number;
    if (whole >= 1.0) {
        char digits[400];
        const auto written = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
        number.assign(digits, written.ptr);
    }
    const int centDigits = static_cast<int>(cents);
    number += decimalSeparator;
    number += static_cast<char>('0' + centDigits / 10);
    number += static_cast<char>('0' + centDigits % 10);
    return TrimSpaces(number);
}

}  // namespace

std::optional<double> ReadLenientNumber(const std::string& text) {
    std::string packed;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    }
    const bool negative = !packed.empty() && packed.front() == '-';
    const bool hasSign = negative || (!packed.empty() && packed.front() == '+');
    const char* first = packed.data() + (hasSign ? 1 : 0);
    const char* last = packed.data() + packed.size();
    // Only digits and a point start a number ("inf" and "nan" do not).
    if (first == last || !(IsDigit(*first) || *first == '.')) return 0.0;

    double number = 0.0;
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
    if (error == std::errc::result_out_of_range) return std::nullopt;
    if (error != std::errc()) return 0.0;
    return negative ? -number : number;
}

std::string ReadProductInfo(FileSystem& files, IniFiles& ini, SystemEnvironment& system, std::string& manualName,
                            std::string& productPage) {
    const std::string path = system.ProgramFolder() + "\\Product.cfg";
    if (FirstMatch(files, path).empty()) return "Version: unknown";

    const std::optional<double> version =
        ReadLenientNumber(ini.ReadIniString("Installer", "Version", "", path, ValueRoom));
    // A version beyond the range of a double cannot be shown as a number.
    const std::string versionText =
        version && *version > 0 ? "Version: " + VersionNumber(*version, system.DecimalSeparator()) : "Version: unknown";

    manualName = ini.ReadIniString("Installer", "ManualName", "", path, ValueRoom);
    productPage = ini.ReadIniString("Installer", "ProductPage", "", path, ValueRoom);
    return versionText;
}

}  // namespace setvora::ConfigFunctions
