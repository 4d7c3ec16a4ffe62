// Every file the program writes but a deck begins as neither a deck's data file nor a section
// archive: written a second time, over itself, by the real writer, it is never refused as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/ConcreteSlabHandOff.h"
#include "model/files/DeckFileSignature.h"
#include "shell/RecentFiles.h"
#include "shell/SettingsFile.h"
#include "tests/support/SlabHandOffDeck.h"
#include "tests/tools/ToolRun.h"

namespace fs = std::filesystem;

namespace {

// The slab-design input needs a deck with a concrete slab; the other writers draw it too.
const std::string Deck = DeckFixture("slab-handoff/LASTRA.CRP");

struct OwnFile {
    const char* Name;
    std::vector<std::string> Files;  // under the deck's folder
    std::function<bool(SlabHandOffDeck& deck)> Write;
};

bool Tool(const std::string& commandLine, const std::string& setup = "") {
    const ToolRun run = RunTool(commandLine, setup);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    return run.ExitCode == 0;
}

}  // namespace

TEST(OwnFiles, EachIsWrittenAgainOverItselfAndBeginsAsNoDeckFile) {
    const OwnFile files[] = {
        {"a DXF 2000 drawing and its take-off list", {"P.DXF", "P.TXT"},
         [](SlabHandOffDeck& d) {
             return Tool(Quoted(DRAVO_CRP2DXF) + " --takeoff-file 1 " + Quoted(d.folder / "P.DXF") + " " + Quoted(d.path));
         }},
        {"an R12 drawing and its take-off list", {"R12.DXF", "R12.TXT"},
         [](SlabHandOffDeck& d) {
             return Tool(Quoted(DRAVO_CRP2DXF) + " --r12 --takeoff-file 1 " + Quoted(d.folder / "R12.DXF") + " " +
                         Quoted(d.path));
         }},
        {"a picture", {"P.PNG"},
         [](SlabHandOffDeck& d) {
             return Tool(Quoted(DRAVO_PLAN2PNG) + " --size 64x48 " + Quoted(d.path) + " " + Quoted(d.folder / "P.PNG"),
                         "export QT_QPA_PLATFORM=offscreen");
         }},
        {"the settings", {"settings/Dravo_Imp.ini"}, [](SlabHandOffDeck& d) { return SaveSettings(d, d.messages); }},
        {"the recent files", {"settings/Tessal.MEM"},
         [](SlabHandOffDeck& d) {
             AddRecentFile(d, d.path);  // the second time it is already first: nothing to add
             return SaveRecentFiles(d);
         }},
        {"the slab-design input", {"Soletta7.LSX"},
         [](SlabHandOffDeck& d) {
             d.shell.Document.SlabFileOnly = true;
             return ExportConcreteSlabDesign(d, d.platform, 0, 1) == SlabHandOffResult::Written;
         }},
    };
    for (const OwnFile& file : files) {
        SCOPED_TRACE(file.Name);
        SlabHandOffDeck deck(Deck, "own-files");
        ASSERT_TRUE(deck.loaded) << deck.Messages();
        deck.AddResultFile("gus00007.mpi");
        fs::create_directory(deck.folder / "settings");
        deck.shell.Folders.SettingsFolder = deck.folder / "settings";
        ASSERT_TRUE(file.Write(deck)) << deck.Messages();
        for (const std::string& name : file.Files) {
            LinkEnd end;
            std::error_code error;
            ASSERT_TRUE(FollowPath(deck.folder / name, end, error)) << name;
            EXPECT_TRUE(end.Exists) << name;
            EXPECT_EQ(KindOfFileAt(end), FirstLinesKind::Neither) << name;
        }
        EXPECT_TRUE(file.Write(deck)) << deck.Messages();
        EXPECT_EQ(deck.Messages(), "");
    }
}
