// plan2png leaves no picture, empty or cut short, where it could not write one, and refuses a deck's
// file before it loads anything; it zooms in as the window does and times its redraws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/DeckSession.h"
#include "tests/support/DrawingAndListCases.h"
#include "tests/tools/ToolRun.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const std::string Demo = std::string(DRAVO_EXAMPLES) + "/frame/DEMO.CRP";

ToolRun Plan2png(const std::string& png, const std::string& setup = "", const std::string& options = "",
                 const std::string& deck = Demo) {
    return RunTool(Quoted(DRAVO_PLAN2PNG) + " --size 400x300 " + options + Quoted(deck) + " " + Quoted(png),
                   "export QT_QPA_PLATFORM=offscreen" + (setup.empty() ? "" : "; " + setup));
}

}  // namespace

TEST(Plan2png, AFolderThatCannotBeWrittenGetsNoPicture) {
    ScratchFolder scratch("plan2png-locked");
    const std::optional<std::string> folder = UnwritableFolder(scratch);
    if (!folder) GTEST_SKIP() << "no folder that cannot be written is to be had here";
    const ToolRun run = Plan2png(*folder + "/PLAN.PNG");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("plan2png: could not write " + *folder + "/PLAN.PNG"));
    EXPECT_FALSE(fs::exists(*folder + "/PLAN.PNG"));
}

TEST(Plan2png, AWriteCutShortLeavesThePictureThatStoodThere) {
    ScratchFolder scratch("plan2png-cut");
    const std::string png = scratch / "PLAN.PNG";
    WriteWholeFile(png, "the picture that stood here");
    // A file size limit stands in for a full disk: the write fails half-way, even for root.
    const ToolRun run = Plan2png(png, "trap '' XFSZ; ulimit -f 1");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("plan2png: could not write " + png));
    EXPECT_TRUE(FileText(png) == "the picture that stood here") << "the picture was replaced";
    EXPECT_THAT(scratch.Names(), ElementsAre("PLAN.PNG"));
}

TEST(Plan2png, ZoomedInPicturesDifferAndTheMedianRedrawIsTheLastLine) {
    ScratchFolder scratch("plan2png-zoom");
    const ToolRun fitted = Plan2png(scratch / "FIT.PNG");
    const ToolRun zoomed = Plan2png(scratch / "ZOOM.PNG", "", "--zoom-in 3 --time 5 ");
    ASSERT_EQ(fitted.ExitCode, 0) << fitted.Errors;
    ASSERT_EQ(zoomed.ExitCode, 0) << zoomed.Errors;
    EXPECT_NE(FileText(scratch / "FIT.PNG"), FileText(scratch / "ZOOM.PNG"));
    EXPECT_THAT(zoomed.Output, ::testing::MatchesRegex("redraw median [0-9]+\\.[0-9] ms\n"));
    EXPECT_EQ(fitted.Output, "");

    for (const char* wrong : {"--zoom-in -1 ", "--zoom-in x ", "--time 0 ", "--time "})
        EXPECT_EQ(Plan2png(scratch / "NO.PNG", "", wrong).ExitCode, 2) << wrong;
    EXPECT_FALSE(fs::exists(scratch / "NO.PNG"));
}

// A user who thinks it draws two decks names the second as the picture: that is said, before the
// load, even of a deck that would not load, and the second deck and the archive stay as they were.
TEST(Plan2png, ADecksFileNamedAsThePictureIsRefusedBeforeTheDeckLoads) {
    ScratchFolder scratch("plan2png-refused");
    for (const char* name : {"TRONCATO.CRP", "ARCHIMPA.AI0"})
        fs::copy_file(DeckFixture(std::string("fail-truncated/") + name), scratch / name);
    fs::copy_file(DeckFixture("fresh-frame/TELAIO.CRP"), scratch / "OTHER.CRP");
    const std::map<std::string, std::string> before = FolderState(scratch / ".");
    const struct {
        const char* Target;
        const char* Refusal;
    } cases[] = {
        {"OTHER.CRP", " is the data file of a deck: the picture was not written over it"},
        {"ARCHIMPA.AI0", " is the section archive the decks of its folder are read with: the picture was not "
                         "written over it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target);
        const std::string target = scratch / c.Target;
        const ToolRun run = Plan2png(target, "", "", scratch / "TRONCATO.CRP");
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Errors, "plan2png: " + target + c.Refusal + "\n");
        EXPECT_EQ(FolderState(scratch / "."), before);
    }
}
