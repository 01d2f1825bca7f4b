#include "window/seasonal_variants.h"

#include "platform/file_pattern.h"
#include "platform/file_system.h"
#include "window/option_boxes.h"
#include "window/scenery_files.h"

namespace setvora {
namespace {

const std::string OrbxMark = "-ORBX";

bool IsActiveExtension(const std::string& extension) { return UpperCase(extension) == ".BGL"; }

// Switches one variant and then its counterpart into the state the seasonal
// box asks for. Switched on, a variant ends in ".bgl" and a counterpart in
// ".BGL"; switched off, either ends in ".off". Switching on replaces a stale
// file of the target name; switching off keeps it and drops the source.
void SwitchPair(Main& main, bool seasonal, const SplitName& variant, const std::string& base,
                const std::string& counterpartExtension) {
    const std::string variantName = variant.head + variant.extension;
    const std::string counterpartName = base + counterpartExtension;
    if (seasonal) {
        if (!IsActiveExtension(variant.extension))
            SwitchSceneryFile(main, variantName, variant.head + ".bgl", WhenTargetExists::ReplaceTarget);
        if (IsActiveExtension(counterpartExtension))
            SwitchSceneryFile(main, counterpartName, base + ".off", WhenTargetExists::ReplaceTarget);
    } else {
        if (IsActiveExtension(variant.extension))
            SwitchSceneryFile(main, variantName, variant.head + ".off", WhenTargetExists::DeleteSource);
        if (!IsActiveExtension(counterpartExtension))
            SwitchSceneryFile(main, counterpartName, base + ".BGL", WhenTargetExists::DeleteSource);
    }
}

}  // namespace

SplitName SplitAtFirstDot(const std::string& name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string VariantBase(const std::string& head) {
    std::string base;
    for (std::size_t i = 0; i < head.size();) {
        if (UpperCase(head.substr(i, OrbxMark.size())) == OrbxMark) {
            i += OrbxMark.size();
        } else {
            base += head[i++];
        }
    }
    return base;
}

void ListSeasonalVariants(Main& main) {
    SetBoxValue(main, SeasonalBox, 0);
    main.OrbxFiles.clear();
    for (const std::string& name : main.platform.files.List(SceneryFolder(main) + "*-Orbx.*", false)) {
        main.OrbxFiles.push_back(name);
        if (UpperCase(name).find(".BGL") != std::string::npos) SetBoxValue(main, SeasonalBox, 1);
    }
}

bool SwitchSeasonalVariants(Main& main) {
    const bool seasonal = main.view.CheckValue(SeasonalBox) == 1;
    for (const std::string& name : main.OrbxFiles) {
        const SplitName variant = SplitAtFirstDot(name);
        const std::string base = VariantBase(variant.head);
        // "-Orbx" only behind the first ".": the file's switched names would be
        // its counterpart's own, so the pass leaves it alone.
        if (base == variant.head) continue;
        const std::string counterpart = FirstMatch(main.platform.files, SceneryFolder(main) + base + ".*");
        if (counterpart.empty()) {
            main.ShowMessage("File " + base + " missing", MessageButtons::Ok, MessageIcon::Error, "Installation Error");
            return false;
        }
        SwitchPair(main, seasonal, variant, base, SplitAtFirstDot(counterpart).extension);
    }
    return true;
}

}  // namespace setvora
