// Every writer of a file a user names, against every slip that would put it over a deck or the
// section archive its folder's decks are read with: the tools as a script runs them, the window's
// Save As and DXF output on the headless platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "dxf/export/ExportDialogValues.h"
#include "shell/DocumentFlows.h"
#include "tests/support/DeckSession.h"
#include "tests/support/DrawingAndListCases.h"
#include "tests/support/NullWindow.h"
#include "tests/tools/ToolRun.h"

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::HasSubstr;

namespace {

const std::string Deck = DeckFixture("fresh-frame/TELAIO.CRP");

// Two decks read with one archive in `a`, and a folder `b` of nobody's decks. The deck written or
// drawn is a/FLOOR1.CRP.
struct DeckFolders {
    ScratchFolder root{"deck-file-slips"};
    std::string a = root / "a", b = root / "b", floor1 = root / "a/FLOOR1.CRP";

    DeckFolders() {
        fs::create_directories(a);
        fs::create_directories(b);
        fs::copy_file(Deck, a + "/FLOOR1.CRP");
        fs::copy_file(Deck, a + "/FLOOR2.CRP");
        fs::copy_file(DeckFixture("fresh-frame/ARCHIMPA.AI0"), a + "/ARCHIMPA.AI0");
    }
    // Each name of both folders with what it holds.
    std::map<std::string, std::string> State() const {
        std::map<std::string, std::string> state;
        for (const char* folder : {"a", "b"})
            for (const auto& [name, held] : FolderState(root / folder)) state[std::string(folder) + "/" + name] = held;
        return state;
    }
};

// The archive of a folder kept under another name, which its archive's name links to.
void ArchiveBehindALink(const std::string& folder, const std::string& archive) {
    fs::copy_file(archive, folder + "/SEC.BIN");
    fs::remove(folder + "/ARCHIMPA.AI0");
    fs::create_symlink("SEC.BIN", folder + "/ARCHIMPA.AI0");
}

// What the target is: a deck, which a save may replace and nothing else may, an archive, which
// nothing may, or a file of its own, which every writer replaces.
enum class Slip { OnADeck, OnAnArchive, OnAFileOfItsOwn };

struct SlipCase {
    const char* Name;
    const char* Target;  // under the scratch folder
    const char* Written;  // the file a save replaces, where the target is a link or a stick's spelling
    std::function<void(const DeckFolders&)> Plant;
    Slip Kind;
};

const SlipCase SlipCases[] = {
    {"another deck's name", "a/FLOOR2.CRP", "a/FLOOR2.CRP", nullptr, Slip::OnADeck},
    {"the deck itself", "a/FLOOR1.CRP", "a/FLOOR1.CRP", nullptr, Slip::OnADeck},
    {"a link to a deck", "a/LINKED.OUT", "a/FLOOR2.CRP",
     [](const DeckFolders& d) { fs::create_symlink("FLOOR2.CRP", d.a + "/LINKED.OUT"); }, Slip::OnADeck},
    {"the archive's name", "a/ARCHIMPA.AI0", nullptr, nullptr, Slip::OnAnArchive},
    {"the archive's name, letter case aside", "a/Archimpa.ai0", nullptr, nullptr, Slip::OnAnArchive},
    {"a link to the archive", "a/LINKED.OUT", nullptr,
     [](const DeckFolders& d) { fs::create_symlink("ARCHIMPA.AI0", d.a + "/LINKED.OUT"); }, Slip::OnAnArchive},
    {"the file behind the archive's link in the deck's folder", "a/SEC.BIN", nullptr,
     [](const DeckFolders& d) { ArchiveBehindALink(d.a, d.a + "/ARCHIMPA.AI0"); }, Slip::OnAnArchive},
    {"the file behind the archive's link in another folder", "b/SEC.BIN", nullptr,
     [](const DeckFolders& d) {
         fs::copy_file(d.a + "/ARCHIMPA.AI0", d.b + "/ARCHIMPA.AI0");
         ArchiveBehindALink(d.b, d.b + "/ARCHIMPA.AI0");
     },
     Slip::OnAnArchive},
    // A stick drops the trailing dots: these are the deck, the other deck and the archive there. On
    // a disk that keeps them, a deck saved writes a new file of that name.
    {"the deck itself with a trailing dot", "a/FLOOR1.CRP.", "a/FLOOR1.CRP.", nullptr, Slip::OnADeck},
    {"another deck's name with trailing dots", "a/FLOOR2.CRP..", "a/FLOOR2.CRP..", nullptr, Slip::OnADeck},
    {"the archive's name with a trailing dot", "a/ARCHIMPA.AI0.", nullptr, nullptr, Slip::OnAnArchive},
    {"a new data file's name with a trailing dot", "a/NEW.CRP.", "a/NEW.CRP.", nullptr, Slip::OnADeck},
    // What stands there counts, whatever its name.
    {"another folder's shared archive", "b/SEC.BIN", nullptr,
     [](const DeckFolders& d) {
         fs::copy_file(d.a + "/ARCHIMPA.AI0", d.b + "/SEC.BIN");
         fs::create_directory(d.root / "c");
         fs::create_symlink("../b/SEC.BIN", d.root / "c/ARCHIMPA.AI0");
     },
     Slip::OnAnArchive},
    {"a deck kept under another name", "a/FLOOR1.BAK", "a/FLOOR1.BAK",
     [](const DeckFolders& d) { fs::copy_file(d.floor1, d.a + "/FLOOR1.BAK"); }, Slip::OnADeck},
    {"an archive kept under another name", "b/SECTIONS.OLD", nullptr,
     [](const DeckFolders& d) { fs::copy_file(d.a + "/ARCHIMPA.AI0", d.b + "/SECTIONS.OLD"); }, Slip::OnAnArchive},
    // One name of a file with two is judged by its name: replacing it leaves the deck whole.
    {"a hard link to a deck", "a/HARD.BAK", "a/HARD.BAK",
     [](const DeckFolders& d) { fs::create_hard_link(d.a + "/FLOOR2.CRP", d.a + "/HARD.BAK"); },
     Slip::OnAFileOfItsOwn},
};

// How a writer ended: whether it wrote, and what it said.
struct Ending {
    bool Written = false;
    std::string Said;
};

struct Writer {
    const char* Name;
    bool SavesADeck;  // a deck may take another deck's place
    std::function<Ending(const DeckFolders& d, const std::string& target)> Write;
};

const Writer Writers[] = {
    {"crp2dxf", false,
     [](const DeckFolders& d, const std::string& target) {
         const ToolRun run = RunTool(Quoted(DRAVO_CRP2DXF) + " --takeoff-file 1 " + Quoted(target) + " " +
                                     Quoted(d.floor1));
         return Ending{run.ExitCode == 0, run.Errors};
     }},
    {"plan2png", false,
     [](const DeckFolders& d, const std::string& target) {
         const ToolRun run = RunTool(Quoted(DRAVO_PLAN2PNG) + " --size 64x48 " + Quoted(d.floor1) + " " + Quoted(target),
                                     "export QT_QPA_PLATFORM=offscreen");
         return Ending{run.ExitCode == 0, run.Errors};
     }},
    {"crpdump --save", true,
     [](const DeckFolders& d, const std::string& target) {
         const ToolRun run = RunTool(Quoted(DRAVO_CRPDUMP) + " --save " + Quoted(target) + " " + Quoted(d.floor1));
         return Ending{run.ExitCode == 0, run.Errors};
     }},
    {"the window's Save As", true,
     [](const DeckFolders& d, const std::string& target) {
         DeckSession deck;
         deck.shell.Languages.UiLanguage = 1;
         NullWindow window;
         deck.shell.Document.CurrentFile = d.floor1;
         if (!deck.Load(d.floor1)) return Ending{false, "the deck did not load: " + deck.Messages()};
         deck.dialogs.ScriptPaths({target});
         SaveAsCommand({deck, deck.platform, window});
         return Ending{deck.shell.Document.CurrentFile == target, deck.Messages()};
     }},
    {"the window's DXF output", false,
     [](const DeckFolders& d, const std::string& target) {
         DeckSession deck;
         deck.shell.Languages.UiLanguage = 1;
         deck.dxf.TakeoffTextFile = 1;
         deck.dialogs.ScriptPaths({target});
         const DxfExportResult result = ExportSelectedDataFiles(deck, deck.platform, {"FLOOR1.CRP"}, d.a);
         return Ending{result.Outcome == DxfExportOutcome::Written, deck.Messages()};
     }},
};

}  // namespace

// A drawing, a list or a picture takes none of these places; a deck saved takes another deck's or
// its own, through a link too, and never an archive's. A name of a file with another, a deck's,
// is every writer's to replace. Nothing else in either folder changes.
TEST(DeckFileSlips, EachWriterRefusesWhatItWouldDestroyAndWritesOverADeckOnlyWhereItSavesOne) {
    DeckSession reference;
    ASSERT_TRUE(reference.Load(Deck));
    for (const Writer& writer : Writers) {
        for (const SlipCase& c : SlipCases) {
            SCOPED_TRACE(std::string(writer.Name) + ": " + c.Name);
            const DeckFolders d;
            if (c.Plant) c.Plant(d);
            auto expected = d.State();
            const std::string target = d.root / c.Target;
            const Ending ending = writer.Write(d, target);
            if (c.Kind == Slip::OnAFileOfItsOwn && !writer.SavesADeck) {
                EXPECT_TRUE(ending.Written) << ending.Said;
                auto state = d.State();
                EXPECT_NE(state[c.Written], expected[c.Written]);
                // The drawing's take-off list is written beside it.
                for (const auto& name : {std::string(c.Written), fs::path(c.Written).replace_extension(".TXT").string()})
                    state.erase(name), expected.erase(name);
                EXPECT_EQ(state, expected);
                continue;
            }
            if (writer.SavesADeck && c.Kind != Slip::OnAnArchive) {
                EXPECT_TRUE(ending.Written) << ending.Said;
                expected[c.Written] = reference.SavedText();
            } else {
                EXPECT_FALSE(ending.Written);
                // crp2dxf speaks the analysis program's language, Italian unless told.
                const bool onADeck = c.Kind == Slip::OnADeck;
                EXPECT_THAT(ending.Said, AnyOf(HasSubstr(onADeck ? "data file" : "section archive"),
                                               HasSubstr(onADeck ? "file dati" : "archivio delle sezioni")));
            }
            EXPECT_EQ(d.State(), expected);
        }
    }
}
