#pragma once
// The add-on's product information from Product.cfg in the program folder.

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/ini_files.h"
#include "platform/system_environment.h"

namespace setvora::ConfigFunctions {

// The version label's text ("Version: 1.10" or "Version: unknown"); sets the
// manual's file name and the product page from the section "Installer".
// Without Product.cfg both are left as they are.
std::string ReadProductInfo(FileSystem& files, IniFiles& ini, SystemEnvironment& system, std::string& manualName,
                            std::string& productPage);

// Reads a number leniently: blanks, tabs and line feeds are dropped wherever
// they stand, then as much of the rest as forms a number is read ("1,10"
// reads 1); a text that does not begin with one reads 0. Empty when the
// number lies beyond the range of a double.
std::optional<double> ReadLenientNumber(const std::string& text);

}  // namespace setvora::ConfigFunctions
