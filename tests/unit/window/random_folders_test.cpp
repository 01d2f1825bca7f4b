// Many random scenery folders, box choices and single failed renames and
// deletes: no option file, variant or counterpart that had a file ever ends
// without one, and when nothing fails the folder ends exactly as the boxes
// ask (a second Save + Exit from the close question changing nothing more).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_pattern.h"
#include "platform/upper_case_table.h"
#include "scenery_world.h"

namespace setvora::testing {
namespace {

const std::array<std::string, 9> Stems = {
    "Trelkon-XKTB-FLIB", "Trelkon-XKTB-VOR",     "Trelkon-XKTB-ZUF", "XKTB_OBJ-Stat-AC",   "XKTB_OBJ-Stat-GA",
    "XKTB_OBJ-Cars",     "XKTB_EFF-Apronlights", "XKTB_DYN-Apron",   "XKTB_CVX-LANDCLASS",
};
const std::vector<std::string> SeasonalBases = {"XKTB_SEASON-Trees", "XKTB_SEASON-Fields", "XKTB_SEASON-Snow"};

// Returns everything from the first dot, so "A.BGL.off" gives ".BGL.off" and a name without a dot
// gives "", the same split that SplitAtFirstDot is tested to make.
std::string Extension(const std::string& name) {
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

// The switching rules applied to a plain map of names: the Parts' tables for
// both passes, where an option file that the variant pass has already moved
// is left as it is.
class ModelFolder {
public:
    // Keys each file by its upper-cased name and keeps its spelling and content beside it, so Has,
    // Rename and Remove ignore case while Result gives back the spelling each file last received.
    explicit ModelFolder(const Disk& disk) {
        for (const auto& [name, content] : disk) files_[UpperCase(name)] = {name, content};
    }

    Disk Result() const {
        Disk disk;
        for (const auto& [key, file] : files_) disk[file.first] = file.second;
        return disk;
    }
    // Walks the map in upper-cased key order, so First returns the match whose upper-cased name
    // sorts lowest; for example "A.bak" comes before "A.BGL", so "A.bak" is taken as the
    // counterpart.
    std::vector<std::string> Matching(const std::string& pattern) const {
        std::vector<std::string> names;
        for (const auto& [key, file] : files_)
            if (MatchesPattern(file.first, pattern, AsciiUpperCase)) names.push_back(file.first);
        return names;
    }
    std::string First(const std::string& pattern) const {
        const std::vector<std::string> names = Matching(pattern);
        return names.empty() ? "" : names.front();
    }
    bool Has(const std::string& name) const { return files_.count(UpperCase(name)) > 0; }

    // Renames, deleting a file of the target name first.
    void Replace(const std::string& from, const std::string& to) {
        if (Has(to)) Remove(to);
        Rename(from, to);
    }
    // Renames, or deletes `from` when a file of the target name stands.
    void RenameOrDrop(const std::string& from, const std::string& to) {
        if (Has(to))
            Remove(from);
        else
            Rename(from, to);
    }

    // False when a variant's counterpart is missing.
    bool SwitchVariants(const std::vector<std::string>& variants, bool seasonal) {
        // The list is fixed before the loop and the variants are handled in its order, so earlier
        // renames are visible to later ones. For example, with "A-Orbx.BGL", "A-Orbx.off" and
        // "A.off" ticked, the first variant is left alone, and the second then replaces it as
        // "A-Orbx.bgl".
        for (const std::string& name : variants) {
            const std::string extension = Extension(name);
            const std::string head = name.substr(0, name.size() - extension.size());
            const std::string base = head.substr(0, head.size() - 5);  // the test's heads end in one "-Orbx"
            const std::string counterpart = First(base + ".*");
            // Stops at the first missing counterpart and keeps the switches already made for
            // earlier variants; Expect then returns that folder with ends false and switches no
            // option file.
            if (counterpart.empty()) return false;
            // A file counts as active only when its whole extension is ".BGL" in any case, so
            // ".BGL.off" and "" are both inactive.
            const bool variantActive = UpperCase(extension) == ".BGL";
            const bool counterpartActive = UpperCase(Extension(counterpart)) == ".BGL";
            // When ticked, Replace overwrites a stale file of the target name. When unticked,
            // RenameOrDrop deletes the moving file if the target name stands; for example,
            // unticked "A-Orbx.BGL" is dropped when "A-Orbx.off" exists.
            if (seasonal && !variantActive) Replace(name, head + ".bgl");
            if (seasonal && counterpartActive) Replace(counterpart, base + ".off");
            if (!seasonal && variantActive) RenameOrDrop(name, head + ".off");
            if (!seasonal && !counterpartActive) RenameOrDrop(counterpart, base + ".BGL");
        }
        return true;
    }

    void SwitchOption(const std::string& fileName, const std::string& stem, int current, int wanted) {
        // Here -1 means the stem had no file; a file already in the wanted state needs no change.
        if (current == -1 || current == wanted) return;
        const std::string source = wanted == 1 ? fileName : stem + ".BGL";
        // The variant pass may already have moved the source, since an option stem can be a
        // variant's counterpart; in that case the option is left as the pass left it.
        if (!Has(source)) return;
        Replace(source, stem + (wanted == 1 ? ".bgl" : ".off"));
    }

private:
    void Rename(const std::string& from, const std::string& to) {
        // ASSERT_TRUE returns only from this void helper, so a model mistake is recorded as a
        // failure and leaves the map as it was.
        ASSERT_TRUE(Has(from)) << "the model renames a missing " << from;
        // The content is copied before erase because erase destroys the stored pair.
        const std::string content = files_[UpperCase(from)].second;
        files_.erase(UpperCase(from));
        files_[UpperCase(to)] = {to, content};
    }
    void Remove(const std::string& name) {
        ASSERT_TRUE(Has(name)) << "the model deletes a missing " << name;
        files_.erase(UpperCase(name));
    }

    std::map<std::string, std::pair<std::string, std::string>> files_;  // by upper-cased name
};

class RandomRun {
public:
    // Seeding the engine makes every run repeat exactly for its seed.
    explicit RandomRun(unsigned seed) : random_(seed) {}

    // Expect runs after the boxes are set and before InjectFailures. The model therefore reads the
    // chosen boxes from a folder that StartUp touched with no failure hook active.
    void Run() {
        MakeFolder();
        w_.StartUp();
        ChooseBoxes();
        const Disk before = w_.Files();
        const Expectation expected = Expect(before);
        InjectFailures();
        w_.WireCloseHandling();
        // The one queued answer is for the close question; per the header comment, Yes there runs
        // Save + Exit a second time, which must leave the expected folder unchanged.
        w_.dialogs.answers = {chance(50) ? MessageAnswer::Yes : MessageAnswer::No};
        // Lists the folder, the boxes and whether failures are on, so a failing seed can be
        // rebuilt by hand.
        SCOPED_TRACE(Describe(before));

        const bool ended = w_.SaveAndExitEnds();

        const Disk after = w_.Files();
        CheckEveryGroupKeepsAFile(after);
        CheckNoFileIsMadeUp(before, after);
        EXPECT_EQ(ended, expected.ends);
        // A Save + Exit that did not end the program must leave exactly one close request; one
        // that ended it must leave none.
        EXPECT_EQ(w_.view.closeRequests, expected.ends ? 0 : 1);
        // With any injected failure, the exact folder is not predicted: only the group and content
        // checks and the end flag apply.
        if (failures_ > 0) return;
        EXPECT_EQ(after, expected.disk);
        for (const ShownMessage& message : w_.dialogs.shown) EXPECT_NE(message.title, "Error!") << message.text;
    }

private:
    struct Expectation {
        Disk disk;
        bool ends;
    };

    // Draws from 0..99, so chance(25) is true for 25 of the 100 values.
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }

    // ".BGL" in any case, ".off", both, neither, and now and then another ending.
    std::vector<std::string> RandomExtensions() {
        std::vector<std::string> extensions;
        if (chance(50)) extensions.push_back(pick<std::string>({".BGL", ".bgl", ".Bgl", ".bGL"}));
        if (chance(50)) extensions.push_back(pick<std::string>({".off", ".OFF"}));
        // "" makes a bare stem, and ".BGL.off" makes a name the pass treats as inactive.
        if (chance(25)) extensions.push_back(pick<std::string>({".bak", ".BGL.off", ""}));
        return extensions;
    }
    void AddGroup(const std::string& stem) {
        const std::vector<std::string> extensions = RandomExtensions();
        // Records a group only when it got a file, so CheckEveryGroupKeepsAFile asks only groups
        // that started with files to keep one.
        if (!extensions.empty()) filledGroups_.push_back(stem + ".*");
        for (const std::string& extension : extensions) w_.Add(stem + extension);
    }

    void MakeFolder() {
        for (const std::string& stem : Stems) AddGroup(stem);
        std::set<std::string> bases;
        // Draws 0 to 3 variant bases; a repeated base is skipped, so fewer pairs may result.
        const int pairs = std::uniform_int_distribution<int>(0, 3)(random_);
        for (int i = 0; i < pairs; ++i) {
            // Now and then a variant of one of the option files.
            const std::string base =
                chance(35) ? Stems[std::uniform_int_distribution<std::size_t>(0, 8)(random_)] : pick(SeasonalBases);
            if (!bases.insert(base).second) continue;
            AddGroup(base + pick<std::string>({"-Orbx", "-ORBX", "-orbx"}));
            // An option stem is its own variant's counterpart and already has a group, so a second
            // group is added only for seasonal bases.
            if (std::find(Stems.begin(), Stems.end(), base) == Stems.end()) AddGroup(base);
        }
    }

    void ChooseBoxes() {
        // In 15 of 100 runs, the default button is clicked instead of setting the boxes one by
        // one, and half of those runs tick the seasonal box afterwards.
        if (chance(15)) {
            DefaultButtonClick(w_.main);
            if (chance(50)) w_.SetSeasonal(1);
            return;
        }
        w_.SetSeasonal(chance(50) ? 1 : 0);
        for (int i = 1; i <= 8; ++i) w_.SetBox(i, chance(50) ? 1 : 0);
    }

    Expectation Expect(const Disk& before) {
        ModelFolder model(before);
        std::array<int, 9> wanted{};
        for (int i = 1; i <= 8; ++i) wanted[i] = w_.Box(i);
        wanted[8] = 1 - wanted[8];  // the landclass box is inverted
        // Stems[0] is wanted on when box 1 or box 2 is ticked; for example, boxes 1=0 and 2=1 give
        // wanted[0]=1, while Stems[i] for i from 1 to 8 follows box i.
        wanted[0] = wanted[1] == 1 || wanted[2] == 1 ? 1 : 0;
        if (!model.SwitchVariants(model.Matching("*-Orbx.*"), w_.Seasonal() == 1)) return {model.Result(), false};
        // A second model of the untouched folder supplies each option's current state and first
        // file name, even when the variant pass has since moved that file.
        ModelFolder start(before);
        for (std::size_t i = 0; i < Stems.size(); ++i) {
            const std::string fileName = start.First(Stems[i] + ".*");
            const std::string upper = UpperCase(fileName);
            // The state is -1 with no file, 1 when the first match ends in ".BGL" in any case, and
            // 0 otherwise; for example, "X.BGL.off" gives 0.
            const int current = fileName.empty()                                                ? -1
                                : upper.size() >= 4 && upper.substr(upper.size() - 4) == ".BGL" ? 1
                                                                                                : 0;
            model.SwitchOption(fileName, Stems[i], current, wanted[i]);
        }
        return {model.Result(), true};
    }

    void InjectFailures() {
        // Only half the runs install the hook. When it is on, each rename or delete fails with
        // chance 25 and returns one of two nonzero codes; returning 0 lets the operation succeed.
        if (!chance(50)) return;
        w_.files.failure = [this](FileOp op, const std::string&) -> ErrorCode {
            if ((op != FileOp::Rename && op != FileOp::Delete) || !chance(25)) return 0;
            // Counts the failures so Run can tell a healthy run from a failing one.
            ++failures_;
            return chance(50) ? 5 : 32;
        };
    }

    // Checks the rule that holds even when renames and deletes fail: each group that started with
    // files still matches at least one file.
    void CheckEveryGroupKeepsAFile(const Disk& after) const {
        for (const std::string& group : filledGroups_) {
            const bool kept = std::any_of(after.begin(), after.end(), [&group](const auto& file) {
                return MatchesPattern(file.first, group, AsciiUpperCase);
            });
            EXPECT_TRUE(kept) << group << " lost its last file";
        }
    }
    // Each file's content is its starting name. Unique contents that all name a starting file
    // therefore mean that no file was duplicated or created.
    static void CheckNoFileIsMadeUp(const Disk& before, const Disk& after) {
        std::set<std::string> contents;
        for (const auto& [name, content] : after) {
            EXPECT_TRUE(contents.insert(content).second) << content << " twice";
            EXPECT_EQ(before.count(content), 1u) << name << " holds " << content;
        }
    }

    std::string Describe(const Disk& before) {
        std::ostringstream text;
        text << "folder:";
        for (const auto& [name, content] : before) text << ' ' << name;
        text << "\nseasonal box " << w_.Seasonal() << ", option boxes";
        for (int i = 1; i <= 8; ++i) text << ' ' << w_.Box(i);
        text << (w_.files.failure ? ", with failures" : "");
        return text.str();
    }

    std::mt19937 random_;
    SceneryWorld w_;
    std::vector<std::string> filledGroups_;  // the option files, variants and counterparts that have files
    int failures_ = 0;
};

// Seeds 1 to 300 run one after another, and each run builds a fresh world.
TEST(RandomFoldersTest, NoOptionOrVariantLosesItsLastFileAndHealthyRunsEndAsTheBoxesAsk) {
    constexpr unsigned FirstSeed = 1;
    constexpr unsigned Runs = 300;
    for (unsigned seed = FirstSeed; seed < FirstSeed + Runs; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        RandomRun(seed).Run();
        if (::testing::Test::HasFailure()) break;  // the first failing seed says enough
    }
}

}  // namespace
}  // namespace setvora::testing
