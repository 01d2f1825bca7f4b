#include "addon_setup.h"

#include <windows.h>

#include <stdexcept>

#include "platform/file_pattern.h"

namespace setvora::e2e {

AddonSetup::AddonSetup(const std::string& name, const testing::StandinParts& parts,
                       const std::vector<std::string>& sceneryFiles)
    : simulator_(name, parts), defaultList_(parts.addonListText) {
    // The program runs from this copy, so its own folder is the program folder; FALSE lets the
    // copy replace one already there.
    if (!CopyFileA(SETVORA_EXE, (ProgramFolder() + "\\Setvora.exe").c_str(), FALSE))
        throw std::runtime_error("copying Setvora.exe failed, error " + std::to_string(GetLastError()));
    testing::WriteText(ProgramFolder() + "\\Product.cfg",
                       "[Installer]\r\nVersion=110\r\nManualName=Manual.txt\r\nProductPage=\r\n");
    testing::WriteText(ProgramFolder() + "\\Manual.txt", "manual");
    for (const std::string& file : sceneryFiles) testing::WriteText(SceneryFolder() + "\\" + file, file);
}

void AddonSetup::Register(bool active) {
    simulator_.WriteAddonList(defaultList_ + "[Package.1]\r\nPATH=" + ProgramFolder() +
                              "\r\nTITLE=Norvanta-Brevaldt Halvesk\r\nACTIVE=" + (active ? "TRUE" : "FALSE") + "\r\n");
}

bool AddonSetup::ListNamesAddon() const {
    // Both sides are upper-cased, so a list that writes the path or key in another case still
    // counts.
    return UpperCase(simulator_.AddonList()).find(UpperCase("PATH=" + ProgramFolder())) != std::string::npos;
}

std::unique_ptr<SetvoraProcess> AddonSetup::Start(const std::string& arguments) const {
    return std::make_unique<SetvoraProcess>(ProgramFolder() + "\\Setvora.exe", arguments);
}

}  // namespace setvora::e2e
