/*
 * Tests of NewSalvaDXF, which loads one or more decks, draws them side by side into one DXF
 * drawing and, when asked, writes a take-off list beside it. ExportSession sets a session to
 * first-start defaults and runs the export; LoadAlone loads each deck by itself so the first test
 * can predict where each deck's title lands and what the list holds. Later tests hand the export a
 * CommitCalls set whose system calls refuse at chosen points. The failure tests all expect the
 * same things: the export says why in one message, and the files in the folder are left as they
 * were. Where a test checks NodeCount, it also expects the refusal to come before any deck is
 * loaded.
 */
#include "dxf/export/DxfExport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "drawing/DeckTitle.h"
#include "drawing/LayerDefaults.h"
#include "dxf/export/DxfExportMessages.h"
#include "model/common/Helpers.h"
#include "tests/dxf/file/DxfFileRecords.h"
#include "tests/support/DeckSession.h"
#include "tests/support/DrawingAndListCases.h"
#include "tests/support/FileLock.h"
#include "tests/support/RefusedCalls.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

namespace {

const std::string Frame = DeckFixture("fresh-frame/TELAIO.CRP");
const std::string Saved = DeckFixture("saved-d5/SALVATO5.CRP");
const std::string Demo = std::string(DRAVO_EXAMPLES) + "/frame/DEMO.CRP";
// A deck whose load fails; the tests below expect its load messages to contain "Nodo 99".
const std::string Unloadable = DeckFixture("fail-unknown-node/NODO99.CRP");

// A session at the defaults of a first start, exporting with the take-off list on.
struct ExportSession : DeckSession {
    DxfOptions options;

    // r12 selects the DXF dialect: 0 must give a file whose header holds AC1015, 1 one whose
    // header holds AC1009.
    explicit ExportSession(int32_t r12 = 0) {
        SetDefaultLayersAndOptions(drawing, shell.Options, design, dxf);
        // The export works from a copy in options, so a test can change what one export is asked
        // for. The session's own dxf still receives what the export writes back, such as
        // DxfOffsetX, which the first test reads.
        options = dxf;
        options.DxfR12 = r12;
        // The take-off list is on by default here, so every export in these tests also writes, or
        // is refused for, the .TXT beside the drawing.
        options.TakeoffTextFile = 1;
    }
    DxfExportResult Export(const std::vector<std::string>& decks, const std::string& path) {
        // Uses NewSalvaDXF's default trailing arguments; ExportThrough passes the no-deck policy
        // explicitly because it must also pass the system calls.
        return NewSalvaDXF(*this, platform, decks, path, options);
    }
    // The frame deck exported to `path` through system calls that may refuse.
    DxfExportResult ExportThrough(const std::string& path, const CommitCalls& calls) {
        // WriteEmptyDrawing is the dialog's policy; only the calls differ from Export.
        return NewSalvaDXF(*this, platform, {Frame}, path, options, WhenNoDeckLoads::WriteEmptyDrawing, {calls});
    }
};

// A drawing P.DXF and its list P.TXT that stood in `folder` before the export.
struct EarlierPair {
    std::string drawing, list;
};
EarlierPair PlantEarlierPair(const ScratchFolder& folder) {
    EarlierPair pair{folder / "P.DXF", folder / "P.TXT"};
    // Binary mode keeps the planted text byte for byte, so a later ReadBytes comparison shows
    // whether the export touched the file.
    std::ofstream(pair.drawing, std::ios::binary) << "the drawing that stood here";
    std::ofstream(pair.list, std::ios::binary) << "an earlier list";
    return pair;
}

// One deck loaded alone: its width with the room after it, and its block of the take-off list.
struct LoneDeck {
    float Room = 0;
    std::string Takeoff;
};

// Loads path in a fresh session at the same defaults as the exports, so its width and list block
// match what a multi-deck export produces for it.
LoneDeck LoadAlone(const std::string& path) {
    ExportSession deck;
    EXPECT_TRUE(deck.Load(path)) << deck.Messages();
    const PlanHeader& h = deck.model.Header;
    // The room a deck takes is its model width plus 550 cm. For example, a deck spanning x 0 to
    // 1000 takes 1550, and the next deck's title is expected at x = 1550.
    LoneDeck lone{h.ModelMaxX + 550.0f - h.ModelMinX, {}};
    // This deck's block of the take-off list. The multi-deck list is expected to be these blocks
    // joined in deck order.
    WriteFloorSlabTakeoff(deck.model, deck.options, deck.shell.Languages, deck.shell.Options, lone.Takeoff);
    return lone;
}

// The x of each deck's title, which stands at the deck's own x = 0, in model cm.
std::vector<float> TitleXs(const std::string& file, float scale) {
    std::vector<float> xs;
    // Titles are the TEXT records whose group 1 begins with "Impalcato". Group 10 holds the x in
    // drawing units, and dividing by the scale gives model cm again.
    for (const DxfRecord& r : RecordsOfKind(SectionRecords(file, "ENTITIES"), "TEXT"))
        if (r.Value(1).starts_with("Impalcato")) xs.push_back(std::stof(r.Value(10)) / scale);
    return xs;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted, so ElementsAre comparisons do not depend on the order the directory returns names
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

std::string OutPath(const std::string& name) {
    // Made on every call, so the first export finds its folder in place.
    fs::create_directories(DRAVO_DXF_OUT);
    return (fs::path(DRAVO_DXF_OUT) / name).string();
}

}  // namespace

TEST(NewSalvaDXF, OneTwoAndThreeDecksLieSideBySideInBothDialectsWithTheirTakeoffList) {
    const std::vector<std::string> decks{Frame, Saved, Demo};
    std::vector<LoneDeck> lone;
    // Each deck is loaded alone once, before the loops, and reused for every dialect and count.
    for (const std::string& d : decks) lone.push_back(LoadAlone(d));
    // Each pass exports the first `count` decks in one dialect: six exports in all, each to its
    // own file.
    for (int32_t r12 : {0, 1}) {
        for (size_t count = 1; count <= decks.size(); ++count) {
            const std::string name = "export-" + std::to_string(count) + (r12 ? "-r12" : "-2000");
            ExportSession s(r12);
            const std::string path = OutPath(name + ".dxf");
            const DxfExportResult result = s.Export({decks.begin(), decks.begin() + count}, path);
            ASSERT_EQ(result.Outcome, DxfExportOutcome::Written) << name << ": " << result.Message;
            EXPECT_EQ(result.DecksDrawn, static_cast<int32_t>(count));
            // A clean export shows no message at all.
            EXPECT_EQ(s.messages.Shown().size(), 0u) << s.Messages();

            const std::string file = ReadBytes(path);
            // The version string must appear within the first 200 bytes, that is, in the header.
            // find returns npos, which fails the check, when it is missing.
            EXPECT_TRUE(file.find(r12 ? "AC1009" : "AC1015") < 200) << name;
            std::vector<float> offsets;
            std::string takeoff;
            float offset = 0;
            for (size_t i = 0; i < count; ++i) {
                offsets.push_back(offset);
                // Deck i must start at the sum of the rooms of the decks before it. After the
                // loop, offset is where a further deck would start.
                offset = offset + lone[i].Room;
                takeoff += lone[i].Takeoff;
            }
            EXPECT_THAT(TitleXs(file, s.options.DxfScaleFactor), ElementsAreArray(offsets)) << name;
            // Compared exactly: the export must sum the same floats in the same order.
            EXPECT_EQ(s.dxf.DxfOffsetX, offset) << "where a further deck would go";
            // The list takes the drawing's name with its extension replaced by an upper-case .TXT,
            // even though the drawing's own extension is lower case.
            EXPECT_EQ(result.TakeoffTextPath, OutPath(name + ".TXT"));
            EXPECT_EQ(ReadBytes(result.TakeoffTextPath), takeoff) << name;
        }
    }
}

TEST(NewSalvaDXF, ADeckThatDoesNotLoadIsLeftOutAndTakesNoRoom) {
    ScratchFolder folder("dxf-export-skip");
    ExportSession withFailure, without;
    const DxfExportResult skipped = withFailure.Export({Frame, Unloadable, Demo}, folder / "A.DXF");
    ASSERT_EQ(skipped.Outcome, DxfExportOutcome::Written) << skipped.Message;
    EXPECT_EQ(skipped.DecksDrawn, 2);
    EXPECT_THAT(skipped.SkippedDataFiles, ElementsAre(Unloadable));
    EXPECT_THAT(withFailure.Messages(), ::testing::HasSubstr("Nodo 99")) << "the load says why";

    ASSERT_EQ(without.Export({Frame, Demo}, folder / "B.DXF").Outcome, DxfExportOutcome::Written);
    // Byte-equal drawings and lists show the failed deck left no trace: no room in the drawing and
    // no block in the list.
    EXPECT_EQ(ReadBytes(folder / "A.DXF"), ReadBytes(folder / "B.DXF"));
    EXPECT_EQ(ReadBytes(folder / "A.TXT"), ReadBytes(folder / "B.TXT"));
}

TEST(NewSalvaDXF, ExportingAgainWritesTheSameFile) {
    ScratchFolder folder("dxf-export-again");
    for (int32_t r12 : {0, 1}) {
        ExportSession s(r12);
        // Both exports run in the same session. Whatever the first leaves behind, such as the
        // offset it writes back, must not shift the second.
        ASSERT_EQ(s.Export({Demo, Frame}, folder / "FIRST.DXF").Outcome, DxfExportOutcome::Written);
        ASSERT_EQ(s.Export({Demo, Frame}, folder / "SECOND.DXF").Outcome, DxfExportOutcome::Written);
        EXPECT_EQ(ReadBytes(folder / "FIRST.DXF"), ReadBytes(folder / "SECOND.DXF")) << "R12: " << r12;
    }
}

TEST(NewSalvaDXF, TheTakeoffFileIsNamedAfterTheDxfFileAndWrittenOnlyWhenAskedFor) {
    struct Case {
        const char* dxf;
        const char* takeoff;
    };
    // The extension of the last path component is replaced, or .TXT is appended when there is
    // none. Dots in folder names and earlier dots in the file name stay, and backslash paths are
    // split the same way.
    const Case cases[] = {
        {"C:\\Disegni\\PIANTA.DXF", "C:\\Disegni\\PIANTA.TXT"},
        {"/home/studio/piante.2024/PIANTA.dxf", "/home/studio/piante.2024/PIANTA.TXT"},
        {"/home/studio/piante.2024/PIANTA", "/home/studio/piante.2024/PIANTA.TXT"},
        {"C:\\v1.2\\PIANTA.DEF.DXF", "C:\\v1.2\\PIANTA.DEF.TXT"},
        {"PIANTA.DXF", "PIANTA.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(TakeoffTextPathOf(c.dxf), c.takeoff) << c.dxf;

    // A folder with a "." in its name: the list lies beside the file, not beside the folder.
    ScratchFolder folder("dxf-export-takeoff");
    fs::create_directory(folder / "piante.2024");
    ExportSession s;
    ASSERT_EQ(s.Export({Frame}, folder / "piante.2024/PIANTA.DXF").Outcome, DxfExportOutcome::Written);
    // Inside the dotted folder, the drawing and its list must be the only files.
    EXPECT_THAT(FilesIn(folder / "piante.2024"), ElementsAre("PIANTA.DXF", "PIANTA.TXT"));
    // folder / "" names the scratch folder itself; it must hold only the dotted folder.
    EXPECT_THAT(FilesIn(folder / ""), ElementsAre("piante.2024"));

    // Asked for no list: an earlier list stays as it was.
    std::ofstream(folder / "piante.2024/PIANTA.TXT", std::ios::binary) << "an earlier list";
    // With the list off, the export must not open the list at all, so the earlier text below
    // survives.
    s.options.TakeoffTextFile = 0;
    ASSERT_EQ(s.Export({Frame}, folder / "piante.2024/PIANTA.DXF").Outcome, DxfExportOutcome::Written);
    EXPECT_EQ(ReadBytes(folder / "piante.2024/PIANTA.TXT"), "an earlier list");
}

namespace {

// What an export is asked to do.
struct Request {
    std::vector<std::string> Decks;
    std::string Destination;
};

// Enough decks that both spools go to their scratch files as they are drawn, then `more`.
std::vector<std::string> DecksThatDrain(std::vector<std::string> more = {}) {
    // Twenty-four copies of the demo deck. The large-export test shows this is enough to push the
    // BLOCKS and ENTITIES sections past 1 MiB each.
    std::vector<std::string> decks(24, Demo);
    decks.insert(decks.end(), more.begin(), more.end());
    return decks;
}

// One way an export can fail, and the message it must give.
struct FailureCase {
    const char* name;
    // Interface language for this case: 1 English, 0 Italian. The cases alternate, so both
    // wordings are covered.
    int32_t english;
    // Prepares the folder and the session; nothing when the case cannot be set up here.
    std::function<std::optional<Request>(ScratchFolder&, ExportSession&)> prepare;
    // Builds the expected message from the prepared request, in the session's language.
    std::function<std::string(const Request&, const LanguageFlags&)> message;
};

// The first five cases fail with few decks. The next four repeat them with the records already
// sent to scratch files, and the last fails on number overflow.
const FailureCase Failures[] = {
    {"a data file missing", 0,
     [](ScratchFolder& f, ExportSession&) { return std::optional<Request>({{Frame, f / "MANCA.CRP"}, f / "P.DXF"}); },
     [](const Request& r, const LanguageFlags& l) {
         // A missing deck is named by its path; each case puts it last.
         return UiText(DxfExportMessages::DataFileMissing, l, {r.Decks.back()});
     }},
    {"a destination that is a folder", 0,
     [](ScratchFolder& f, ExportSession&) {
         fs::create_directory(f / "P.DXF");
         return std::optional<Request>({{Frame, Demo}, f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         // The cause shown is the standard library's message for is_a_directory, so the expected
         // text follows the platform's wording.
         return UiText(DxfExportMessages::FileNotWritten, l,
                       {r.Destination, std::make_error_code(std::errc::is_a_directory).message()});
     }},
    {"a folder that cannot be written", 1,
     [](ScratchFolder& f, ExportSession&) -> std::optional<Request> {
         // Gives no folder when none that refuses writing can be made here; the loop below then
         // reports a failure for that case instead of testing.
         const auto folder = UnwritableFolder(f);
         if (!folder) return std::nullopt;
         return Request{{Frame}, *folder + "/P.DXF"};
     },
     [](const Request&, const LanguageFlags& l) { return UiText(DxfExportMessages::FolderNotPermitted, l); }},
    {"a take-off list that is a folder", 0,
     [](ScratchFolder& f, ExportSession&) {
         fs::create_directory(f / "P.TXT");
         return std::optional<Request>({{Frame}, f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         return UiText(DxfExportMessages::FileNotWritten, l,
                       {TakeoffTextPathOf(r.Destination), std::make_error_code(std::errc::is_a_directory).message()});
     }},
    {"a read-only take-off list", 1,
     [](ScratchFolder& f, ExportSession&) {
         std::ofstream(f / "P.TXT", std::ios::binary) << "an earlier list";
         ::chmod((f / "P.TXT").c_str(), 0444);
         return std::optional<Request>({{Frame}, f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         return UiText(DxfExportMessages::FileNotWritten, l, {TakeoffTextPathOf(r.Destination), "the file is read-only"});
     }},
    {"a data file missing once the records went to scratch files", 0,
     [](ScratchFolder& f, ExportSession&) {
         // The missing deck comes after the 24 that fill the scratch files, so the failure comes
         // late in the drawing.
         return std::optional<Request>({DecksThatDrain({f / "MANCA.CRP"}), f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         return UiText(DxfExportMessages::DataFileMissing, l, {r.Decks.back()});
     }},
    {"a destination that is a folder, the records in scratch files", 1,
     [](ScratchFolder& f, ExportSession&) {
         fs::create_directory(f / "P.DXF");
         return std::optional<Request>({DecksThatDrain(), f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         return UiText(DxfExportMessages::FileNotWritten, l,
                       {r.Destination, std::make_error_code(std::errc::is_a_directory).message()});
     }},
    {"a folder that cannot be written, met at the first scratch file", 0,
     [](ScratchFolder& f, ExportSession&) -> std::optional<Request> {
         const auto folder = UnwritableFolder(f);
         if (!folder) return std::nullopt;
         return Request{DecksThatDrain(), *folder + "/P.DXF"};
     },
     [](const Request&, const LanguageFlags& l) { return UiText(DxfExportMessages::FolderNotPermitted, l); }},
    {"a take-off list that is a folder, the drawing written from scratch files", 0,
     [](ScratchFolder& f, ExportSession&) {
         fs::create_directory(f / "P.TXT");
         return std::optional<Request>({DecksThatDrain(), f / "P.DXF"});
     },
     [](const Request& r, const LanguageFlags& l) {
         return UiText(DxfExportMessages::FileNotWritten, l,
                       {TakeoffTextPathOf(r.Destination), std::make_error_code(std::errc::is_a_directory).message()});
     }},
    {"a drawing that overflows the numbers", 0,
     [](ScratchFolder& f, ExportSession& s) {
         // Any coordinate beyond about 1.13 model units times 3e38 exceeds the largest float,
         // about 3.4e38. For example, 2 × 3e38 = 6e38, so the export must stop.
         s.options.DxfScaleFactor = 3e38f;
         return std::optional<Request>({{Frame}, f / "P.DXF"});
     },
     [](const Request&, const LanguageFlags& l) {
         return UiText(DxfExportMessages::ExportStopped, l, {"a DXF coordinate overflows a 32-bit float"});
     }},
};

}  // namespace

TEST(NewSalvaDXF, AFailureLeavesNoFileBehindAndSaysWhy) {
    for (const FailureCase& c : Failures) {
        ScratchFolder folder("dxf-export-failure");
        ExportSession s;
        s.shell.Languages.UiLanguage = c.english;
        const auto prepared = c.prepare(folder, s);
        if (!prepared) {
            ADD_FAILURE() << c.name << ": no folder that cannot be written is to be had here";
            continue;
        }
        const std::string& destination = prepared->Destination;
        // Destinations outside the scratch folder, such as the unwritable folder, are neither
        // planted nor checked for their old text.
        const bool destinationInScratch = destination.starts_with(folder / "");
        // An earlier drawing is planted where none stands, so the test can show a failed export
        // leaves it untouched.
        if (destinationInScratch && !fs::exists(destination))
            std::ofstream(destination, std::ios::binary) << "the drawing that stood here";
        // Taken after planting, so the check below compares against the folder as it was just
        // before the export.
        const std::vector<std::string> before = FilesIn(folder / "");
        // An earlier list is remembered only where P.TXT is a file; in the case where P.TXT is a
        // folder, nothing is read.
        const std::string earlierList = fs::is_regular_file(folder / "P.TXT") ? ReadBytes(folder / "P.TXT") : "";

        const DxfExportResult result = s.Export(prepared->Decks, destination);
        EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed) << c.name;
        const std::string expected = c.message(*prepared, s.shell.Languages);
        EXPECT_EQ(result.Message, expected) << c.name;
        // Exactly one message is shown, with the warning title and the exclamation icon.
        ASSERT_EQ(s.messages.Shown().size(), 1u) << c.name << "\n" << s.Messages();
        EXPECT_EQ(s.messages.Shown()[0].Text, expected);
        EXPECT_EQ(s.messages.Shown()[0].Title, GetWarningTitle(s.shell.Languages));
        EXPECT_EQ(s.messages.Shown()[0].Icon, MsgIcon::Exclamation);
        // A failed export must set the document's LoadStatus to -1; a cancelled one leaves it at
        // 0.
        EXPECT_EQ(s.shell.Document.LoadStatus, -1) << c.name;

        // The same names before and after: no new list and no scratch or temporary file left in
        // the folder.
        EXPECT_EQ(FilesIn(folder / ""), before) << c.name << ": no take-off list, no temporary file";
        if (destinationInScratch && fs::is_regular_file(destination)) {
            EXPECT_EQ(ReadBytes(destination), "the drawing that stood here") << c.name;
        }
        if (fs::is_regular_file(folder / "P.TXT")) {
            EXPECT_EQ(ReadBytes(folder / "P.TXT"), earlierList) << c.name;
        }
        // The export may not leave, beside the destination, any file named after it with a further
        // dot and suffix.
        for (const auto& entry : fs::directory_iterator(fs::path(destination).parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(fs::path(destination).filename().string() + "."))
                << c.name << ": " << entry.path() << " left beside the destination";
    }
}

// The records of a large export go to scratch files beside the drawing while the decks are drawn;
// once the drawing and its list are written, nothing else is left there.
TEST(NewSalvaDXF, ALargeExportLeavesItsTwoFilesAndNothingElse) {
    ScratchFolder folder("dxf-export-large");
    ExportSession s;
    ASSERT_EQ(s.Export(DecksThatDrain(), folder / "P.DXF").Outcome, DxfExportOutcome::Written) << s.Messages();
    // After a drawn-out export, the drawing and its list are the only files in the folder.
    EXPECT_THAT(FilesIn(folder / ""), ElementsAre("P.DXF", "P.TXT"));
    const std::string file = ReadBytes(folder / "P.DXF");
    const auto sectionBytes = [&](const std::string& name) {
        // Section names follow a group code 2 line; group codes are padded to three characters and
        // every line ends in CR LF. The span runs from the name to the next ENDSEC.
        const size_t start = file.find("  2\r\n" + name + "\r\n");
        return file.find("  0\r\nENDSEC\r\n", start) - start;
    };
    EXPECT_GT(sectionBytes("BLOCKS"), size_t{1} << 20) << "the block records went to their scratch file";
    EXPECT_GT(sectionBytes("ENTITIES"), size_t{1} << 20) << "the entity records went to their scratch file";
    // All 24 decks are the same deck, so each adds the same number of TEXT records.
    EXPECT_EQ(RecordsOfKind(SectionRecords(file, "ENTITIES"), "TEXT").size() % 24, 0u);
    // The file must end with the EOF record, so the spooled records were followed by the closing
    // part.
    EXPECT_TRUE(file.ends_with("  0\r\nEOF\r\n"));
}

TEST(NewSalvaDXF, NoDataFileIsToldInTheInterfaceLanguageOnceRow24FollowsRow2) {
    for (int32_t english : {0, 1}) {
        ExportSession s;
        s.shell.Languages.UiLanguage = english;
        // Row 2 is set up with its own name, colour and DXF switch so the copy into PillarTopLayer
        // below can be recognised.
        s.drawing.LayerNames[2] = "PILASTRI";
        s.drawing.LayerAci[2] = 6;
        s.drawing.LayerDxfOn[2] = 0;
        s.drawing.LayerNames[PillarTopLayer] = "altro";
        // With no decks the destination is never touched, so a path that does not exist is fine.
        const DxfExportResult result = s.Export({}, "/nowhere/P.DXF");
        EXPECT_EQ(result.Outcome, DxfExportOutcome::NothingSelected);
        // The Italian message has a second line that the English one lacks.
        EXPECT_EQ(s.Messages(), english ? "Warning! | Files not selected.\n"
                                        : "Attenzione! | Non sono stati selezionati i file dati.\n"
                                          "Generazione file DXF impossibile!\n");
        // Even with nothing selected, PillarTopLayer must take row 2's name plus "_SUP", and copy
        // its colour and DXF switch.
        EXPECT_EQ(s.drawing.LayerNames[PillarTopLayer], "PILASTRI_SUP");
        EXPECT_EQ(s.drawing.LayerAci[PillarTopLayer], 6);
        EXPECT_EQ(s.drawing.LayerDxfOn[PillarTopLayer], 0);
    }
}

// The dialog's export writes an empty drawing when no deck loads; a script may ask for nothing.
TEST(NewSalvaDXF, WhenNoDeckLoadsTheDrawingIsEmptyOrNotWrittenAsAsked) {
    ScratchFolder folder("dxf-export-none-loads");
    ExportSession dialog;
    // Under the dialog's policy, a deck that fails to load still yields a written, empty drawing,
    // with zero decks drawn.
    const DxfExportResult empty = dialog.Export({Unloadable}, folder / "EMPTY.DXF");
    EXPECT_EQ(empty.Outcome, DxfExportOutcome::Written);
    EXPECT_EQ(empty.DecksDrawn, 0);
    EXPECT_TRUE(fs::is_regular_file(folder / "EMPTY.DXF"));

    ExportSession script;
    std::ofstream(folder / "KEPT.DXF", std::ios::binary) << "the drawing that stood here";
    // WriteNothing makes a run in which no deck loads end with NoDeckLoaded, leaving the earlier
    // KEPT.DXF as it was.
    const DxfExportResult none = NewSalvaDXF(script, script.platform, {Unloadable, Unloadable}, folder / "KEPT.DXF",
                                             script.options, WhenNoDeckLoads::WriteNothing);
    EXPECT_EQ(none.Outcome, DxfExportOutcome::NoDeckLoaded);
    EXPECT_EQ(none.SkippedDataFiles.size(), 2u);
    EXPECT_THAT(script.Messages(), ::testing::HasSubstr("Nodo 99")) << "each load says why";
    EXPECT_EQ(ReadBytes(folder / "KEPT.DXF"), "the drawing that stood here");
    // The empty drawing also got its take-off list, EMPTY.TXT; KEPT.DXF got none.
    EXPECT_THAT(FilesIn(folder / ""), ElementsAre("EMPTY.DXF", "EMPTY.TXT", "KEPT.DXF"));
}

TEST(NewSalvaDXF, NoDestinationEndsSilently) {
    ExportSession s;
    // An empty destination means the user chose no file: the export ends as Cancelled, with no
    // message.
    const DxfExportResult result = s.Export({Frame}, "");
    EXPECT_EQ(result.Outcome, DxfExportOutcome::Cancelled);
    EXPECT_TRUE(s.messages.Shown().empty());
    EXPECT_EQ(s.shell.Document.LoadStatus, 0);
}

// The drawing and its list are committed one after the other: were they one file, the list would
// take the drawing's place. Such an export is refused before any deck loads; two names of one file
// (hard links) are two files to the commit and are written as any other pair.
TEST(NewSalvaDXF, ADrawingThatWouldBeItsOwnTakeoffListIsRefusedAndNothingChanges) {
    int english = 0;
    for (const DrawingAndListCase& c : DrawingAndListCases) {
        ScratchFolder folder("dxf-export-same-file");
        c.Plant(folder);
        const auto before = FolderState(folder / "");
        ExportSession s;
        // english starts at 0 and flips to 1 - english before each case, so the cases alternate
        // English and Italian, starting with English.
        s.shell.Languages.UiLanguage = english = 1 - english;
        const std::string drawing = folder / c.Drawing;
        const DxfExportResult result = s.Export({Frame}, drawing);
        // Pairs that are distinct files to the commit, such as hard links, must be written
        // normally.
        if (!c.Refused) {
            ASSERT_EQ(result.Outcome, DxfExportOutcome::Written) << c.Name << "\n" << s.Messages();
            EXPECT_THAT(ReadBytes(drawing), StartsWith("  0\r\nSECTION\r\n")) << c.Name;
            const std::string list = ReadBytes(result.TakeoffTextPath);
            // The list must hold list text: an empty list, or one starting like a DXF drawing,
            // would mean the two were written into one file.
            EXPECT_FALSE(list.empty() || list.starts_with("  0\r\n")) << c.Name << ": the list is the drawing";
            continue;
        }
        EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed) << c.Name;
        const std::string expected =
            english != 0 ? "The DXF file and the take-off list are the same file: " + drawing + ". Choose another name."
                         : "Il file DXF e il file del computo coincidono: " + drawing + ". Scegliere un altro nome.";
        EXPECT_EQ(result.Message, expected) << c.Name;
        ASSERT_EQ(s.messages.Shown().size(), 1u) << c.Name << "\n" << s.Messages();
        EXPECT_EQ(s.messages.Shown()[0].Text, expected) << c.Name;
        // NodeCount still 0 shows the refusal came before any deck was loaded.
        EXPECT_EQ(s.model.NodeCount, 0) << c.Name << ": a deck was loaded";
        EXPECT_EQ(FolderState(folder / ""), before) << c.Name;

        // Without the list, the same drawing is written as it always was.
        s.options.TakeoffTextFile = 0;
        // With the list off, there is no second file for the drawing to clash with, so the same
        // path is written.
        EXPECT_EQ(s.Export({Frame}, drawing).Outcome, DxfExportOutcome::Written) << c.Name << "\n" << s.Messages();
    }
}

// What would refuse the drawing or its list its new text is told before any deck loads, in the
// user's terms, and nothing changes. A locked folder is named, the one the drawing's link leads
// into included.
TEST(NewSalvaDXF, ALockedListOrFolderIsToldBeforeAnyDeckLoadsAndNothingChanges) {
    struct Case {
        // FS_IMMUTABLE_FL and FS_APPEND_FL are Linux inode attribute flags. The lock goes either
        // on the earlier list or on the export's folder itself.
        const char* locked;  // in the export's folder; empty for the folder itself
        int flag;
        int32_t english;
        bool throughLink;  // the drawing is exported through a link from another folder into this one
        std::function<std::string(const std::string& folder, const std::string& drawing, const std::string& list)>
            message;
    };
    const Case cases[] = {
        {"P.TXT", FS_IMMUTABLE_FL, 0, false,
         [](const std::string&, const std::string&, const std::string& list) {
             return "Il file " + list + " ha l'attributo immutabile e non può essere sostituito.\nOperazione annullata!";
         }},
        {"P.TXT", FS_APPEND_FL, 1, false,
         [](const std::string&, const std::string&, const std::string& list) {
             return "The file " + list + " has the append-only attribute and cannot be replaced.";
         }},
        {"", FS_IMMUTABLE_FL, 1, false,
         [](const std::string& folder, const std::string& drawing, const std::string&) {
             return "The folder " + folder + " has the immutable attribute, so the file " + drawing +
                    " cannot be written there.";
         }},
        {"", FS_APPEND_FL, 0, false,
         [](const std::string& folder, const std::string& drawing, const std::string&) {
             return "La cartella " + folder + " ha l'attributo di sola aggiunta: il file " + drawing +
                    " non può esservi scritto.\nOperazione annullata!";
         }},
        {"", FS_IMMUTABLE_FL, 1, true,
         [](const std::string& folder, const std::string& drawing, const std::string&) {
             return "The folder " + folder + " has the immutable attribute, so the file " + drawing +
                    " cannot be written there.";
         }},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("dxf-export-locked"), links("dxf-export-locked-links");
        // The folder the message must name: always the scratch folder, since the links only lead
        // into it.
        const std::string lockedFolder = fs::path(folder / "P.DXF").parent_path().string();
        auto [drawing, list] = PlantEarlierPair(folder);
        if (c.throughLink) {
            // The links folder holds only links into the locked folder. The export is given the
            // link's path, yet the refusal must name the folder the link leads into.
            fs::create_symlink(drawing, links / "P.DXF");
            fs::create_symlink(list, links / "P.TXT");
            drawing = links / "P.DXF";
            list = links / "P.TXT";
        }
        const auto before = FolderState(folder / "");
        // With an empty `locked`, folder / "" locks the folder itself.
        const FileLock lock(folder / c.locked, c.flag);
        if (!lock.IsSet()) GTEST_SKIP() << "the file system or the user sets no such attribute here";
        ExportSession s;
        s.shell.Languages.UiLanguage = c.english;
        const DxfExportResult result = s.Export({Frame}, drawing);
        const std::string expected = c.message(lockedFolder, drawing, list);
        EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
        EXPECT_EQ(result.Message, expected);
        // Shown messages read back as "title | text" with a trailing newline, so this checks the
        // warning title, the single message and its text together.
        EXPECT_EQ(s.Messages(), GetWarningTitle(s.shell.Languages) + " | " + expected + "\n");
        EXPECT_EQ(s.model.NodeCount, 0) << "a deck was loaded";
        // Refused before writing, so no file is reported as replaced.
        EXPECT_TRUE(result.ReplacedFiles.empty());
        EXPECT_EQ(FolderState(folder / ""), before);
    }
}

// A drawing named without its folder, in a locked folder: the message names that folder in full,
// not as ".".
TEST(NewSalvaDXF, ALockedFolderOfADrawingNamedAloneIsNamedInFull) {
    ScratchFolder folder("dxf-export-locked-bare");
    // The current folder becomes the scratch folder for this test, so "P.DXF" below resolves
    // inside it.
    const CurrentFolderScope inside(folder / "");
    // The full path, taken after the change of folder; the message must name it rather than ".".
    const std::string lockedFolder = fs::current_path().string();
    const FileLock lock(folder / "", FS_IMMUTABLE_FL);
    if (!lock.IsSet()) GTEST_SKIP() << "the file system or the user sets no such attribute here";
    ExportSession s;
    s.shell.Languages.UiLanguage = 1;
    const DxfExportResult result = s.Export({Frame}, "P.DXF");
    EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
    EXPECT_EQ(result.Message, "The folder " + lockedFolder +
                                  " has the immutable attribute, so the file P.DXF cannot be written there.");
}

// A rename refused once the drawing has its new text (a cause no check before could see) is told
// as it is: which file was replaced, which was not, and why.
TEST(NewSalvaDXF, AListRenameRefusedAfterTheDrawingsSaysWhichFileWasReplacedAndWhichNot) {
    for (int32_t english : {0, 1}) {
        ScratchFolder folder("dxf-export-half");
        const auto [drawing, list] = PlantEarlierPair(folder);
        ExportSession s;
        s.shell.Languages.UiLanguage = english;
        CommitCalls calls = SystemCalls();
        // The second rename is refused. The drawing's rename, the first, goes through, and the
        // list's fails.
        calls.Rename = RenameRefusedAt(2, EPERM);
        const DxfExportResult result = s.ExportThrough(drawing, calls);
        EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
        // Only the drawing counts as replaced; the message must name both files and the cause.
        EXPECT_THAT(result.ReplacedFiles, ElementsAre(drawing));
        const std::string cause = std::strerror(EPERM);
        EXPECT_EQ(result.Message, english != 0 ? "The file " + drawing + " was replaced, the file " + list +
                                                     " was not (" + cause + "): the two files no longer match."
                                               : "Il file " + drawing + " è stato sostituito, il file " + list +
                                                     " no (" + cause +
                                                     "): i due file non corrispondono più.\nOperazione incompleta!");
        ASSERT_EQ(s.messages.Shown().size(), 1u) << s.Messages();
        EXPECT_EQ(s.messages.Shown()[0].Text, result.Message);
        EXPECT_EQ(s.shell.Document.LoadStatus, -1);
        // The drawing has its new DXF text while the list keeps its earlier text, as the message
        // says.
        EXPECT_THAT(ReadBytes(drawing), StartsWith("  0\r\nSECTION\r\n"));
        EXPECT_EQ(ReadBytes(list), "an earlier list");
        // Even after the half-done commit, no scratch file is left.
        EXPECT_THAT(FilesIn(folder / ""), ElementsAre("P.DXF", "P.TXT"));
    }
}

// An export whose drawing failed at a step past making it says that step and its cause, and
// changes nothing: its name refused on a disk without nameless files, or its text refused the disk.
// A refused permission there is no folder's.
TEST(NewSalvaDXF, AFailedStepIsNamedWithItsCause) {
    const struct {
        const char* Case;
        std::function<void(CommitCalls&)> Refuse;
        int Cause;
        const char *English, *Italian;  // the step, as the message words it
    } cases[] = {
        {"the rename on a disk without nameless files",
         [](CommitCalls& calls) {
             // With the nameless open refused, the commit must fall back to another way of writing
             // the drawing. Refusing its first rename with EIO then fails the step worded as the
             // new file taking the old one's place.
             calls.OpenNameless = Refused<const char*, int, mode_t>(EOPNOTSUPP);
             calls.Rename = RenameRefusedAt(1, EIO);
         },
         EIO, "the new file could not take the old one's place", "il file nuovo non ha potuto prendere il posto del vecchio"},
        {"a permission refused to the flush", [](CommitCalls& calls) { calls.Sync = Refused<int>(EACCES); }, EACCES,
         "its text did not reach the disk", "il testo non ha raggiunto il disco"},
    };
    for (const auto& c : cases) {
        for (int32_t english : {0, 1}) {
            SCOPED_TRACE(c.Case);
            ScratchFolder folder("dxf-export-step");
            const auto [drawing, list] = PlantEarlierPair(folder);
            ExportSession s;
            s.shell.Languages.UiLanguage = english;
            CommitCalls calls = SystemCalls();
            c.Refuse(calls);
            // The earlier drawing and list keep their text, and no other file appears.
            const DxfExportResult result = s.ExportThrough(drawing, calls);
            EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
            const std::string cause = std::strerror(c.Cause);
            EXPECT_EQ(result.Message, english != 0 ? "The file " + drawing + " could not be written (" + c.English +
                                                         ": " + cause + ")."
                                                   : "Impossibile scrivere il file " + drawing + " (" + c.Italian +
                                                         ": " + cause + ").\nOperazione annullata!");
            EXPECT_EQ(ReadBytes(drawing), "the drawing that stood here");
            EXPECT_EQ(ReadBytes(list), "an earlier list");
            EXPECT_THAT(FilesIn(folder / ""), ElementsAre("P.DXF", "P.TXT"));
        }
    }
}

// A file system or sandbox that refuses to link a nameless file to a name, or to take the old
// file's permission bits, still gets the export, byte for byte.
TEST(NewSalvaDXF, ALinkAndAModeTheFileSystemRefusesGiveTheBytesOfAPlainExport) {
    ScratchFolder plain("dxf-export-plain"), refused("dxf-export-link-refused");
    for (const ScratchFolder* folder : {&plain, &refused}) {
        std::ofstream(*folder / "P.DXF", std::ios::binary) << "the drawing that stood here";
        std::ofstream(*folder / "P.TXT", std::ios::binary) << "an earlier list";
    }
    ExportSession s;
    ASSERT_EQ(s.Export({Demo, Frame}, plain / "P.DXF").Outcome, DxfExportOutcome::Written) << s.Messages();
    CommitCalls calls = SystemCalls();
    // Refusing the link with EPERM and the mode change with ENOSYS must not change a single byte
    // of the result.
    calls.Link = Refused<int, const char*>(EPERM);
    calls.ChangeMode = Refused<int, mode_t>(ENOSYS);
    const DxfExportResult result = NewSalvaDXF(s, s.platform, {Demo, Frame}, refused / "P.DXF", s.options,
                                               WhenNoDeckLoads::WriteEmptyDrawing, {calls});
    ASSERT_EQ(result.Outcome, DxfExportOutcome::Written) << s.Messages();
    // Compared with == inside EXPECT_TRUE, so a mismatch of two large drawings is not printed in
    // full.
    EXPECT_TRUE(ReadBytes(plain / "P.DXF") == ReadBytes(refused / "P.DXF")) << "the drawings differ";
    EXPECT_EQ(ReadBytes(plain / "P.TXT"), ReadBytes(refused / "P.TXT"));
    // The fallback leaves nothing beside the pair.
    EXPECT_THAT(FilesIn(refused / ""), ElementsAre("P.DXF", "P.TXT"));
}

namespace {

// A folder of two decks with their archive, as an analysis program leaves them.
struct DeckFolder {
    // Declared before the path members, so it exists when they are built from it.
    ScratchFolder folder{"dxf-export-decks"};
    std::string floor1 = folder / "FLOOR1.CRP", floor2 = folder / "FLOOR2.CRP", archive = folder / "ARCHIMPA.AI0";

    DeckFolder() {
        fs::copy_file(Frame, floor1);
        fs::copy_file(Frame, floor2);
        // Copies the fixture folder's section archive in as ARCHIMPA.AI0, beside the two decks.
        folder.CopyArchiveFrom("fresh-frame");
    }
};

}  // namespace

// The drawing and its list are never written over a deck's data file or a section archive, by
// their names or where their links end: the export is refused before any deck loads and nothing
// changes. A second name of the deck made by a hard link is only a name, which the drawing takes.
TEST(NewSalvaDXF, ADrawingOrListOverADeckOrItsArchiveIsRefusedAndNothingChanges) {
    // DataFile: the target is an existing deck. Archive: it is a section archive. DataFileName and
    // ArchiveName: the name alone, that of a data file or of the archive, is refused even where no
    // such file exists.
    enum class Refusal { None, DataFile, Archive, DataFileName, ArchiveName };
    struct Case {
        const char* Name;
        const char* Drawing;  // in the decks' folder
        std::vector<std::string> Decks;  // in the decks' folder
        std::function<void(const DeckFolder&)> Plant;
        Refusal Refused;
        // Set where the refused file is not the drawing: the list, or the file a link leads to.
        const char* Named = nullptr;  // the file the message names where it is not the drawing
    };
    const auto link = [](const char* from, const char* to) {
        // The link is made at `from` in the decks' folder, and `to` is resolved relative to that
        // folder.
        return [=](const DeckFolder& d) { fs::create_symlink(to, d.folder / from); };
    };
    // The cases alternate languages, as below. Letter case is ignored in names, links are followed
    // to their end, and the archive is found by what an ARCHIMPA.AI0 link leads to, even in a
    // folder no drawn deck lies in.
    const Case cases[] = {
        {"another deck taken for the drawing's name", "FLOOR1.CRP", {"FLOOR2.CRP"}, nullptr, Refusal::DataFile},
        {"a new name of a data file, letter case aside", "NEW.crp", {"FLOOR2.CRP"}, nullptr, Refusal::DataFileName},
        {"a link to a new name of a data file", "OUT.DXF", {"FLOOR2.CRP"}, link("OUT.DXF", "NEW.CRP"),
         Refusal::DataFileName, "NEW.CRP"},
        {"the deck drawn", "FLOOR2.CRP", {"FLOOR2.CRP"}, nullptr, Refusal::DataFile},
        {"a link to the deck drawn", "OUT.DXF", {"FLOOR2.CRP"}, link("OUT.DXF", "FLOOR2.CRP"), Refusal::DataFile},
        {"a deck named otherwise", "PLAN.DAT", {"PLAN.DAT"},
         [](const DeckFolder& d) { fs::copy_file(Frame, d.folder / "PLAN.DAT"); }, Refusal::DataFile},
        {"the list a link to a deck", "OUT.DXF", {"FLOOR2.CRP"}, link("OUT.TXT", "FLOOR1.CRP"), Refusal::DataFile,
         "OUT.TXT"},
        {"the archive", "ARCHIMPA.AI0", {"FLOOR2.CRP"}, nullptr, Refusal::Archive},
        {"the archive, letter case aside", "Archimpa.ai0", {"FLOOR2.CRP"}, nullptr, Refusal::Archive},
        {"a link to the archive", "OUT.DXF", {"FLOOR2.CRP"}, link("OUT.DXF", "ARCHIMPA.AI0"), Refusal::Archive},
        {"the archive of a deck named otherwise, through a link", "OUT.DXF", {"other/PLAN.DAT"},
         [](const DeckFolder& d) {
             fs::create_directory(d.folder / "other");
             fs::copy_file(Frame, d.folder / "other/PLAN.DAT");
             fs::copy_file(d.archive, d.folder / "other/SECTIONS");
             fs::create_symlink("SECTIONS", d.folder / "other/ARCHIMPA.AI0");
             fs::create_symlink("other/SECTIONS", d.folder / "OUT.DXF");
         },
         Refusal::Archive},
        {"the archive's name in a folder without one", "empty/ARCHIMPA.AI0", {"FLOOR2.CRP"},
         [](const DeckFolder& d) { fs::create_directory(d.folder / "empty"); }, Refusal::ArchiveName},
        {"the file behind the archive's link of a folder no deck drawn lies in", "b/SEC.BIN", {"FLOOR2.CRP"},
         [](const DeckFolder& d) {
             fs::create_directory(d.folder / "b");
             fs::copy_file(d.archive, d.folder / "b/SEC.BIN");
             fs::create_symlink("SEC.BIN", d.folder / "b/ARCHIMPA.AI0");
         },
         Refusal::Archive},
        {"a hard link to the deck", "OUT.DXF", {"FLOOR2.CRP"},
         [](const DeckFolder& d) { fs::create_hard_link(d.floor2, d.folder / "OUT.DXF"); }, Refusal::None},
    };
    int32_t english = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const DeckFolder d;
        if (c.Plant) c.Plant(d);
        std::vector<std::string> decks;
        for (const std::string& deck : c.Decks) decks.push_back(d.folder / deck);
        const auto before = FolderState(d.folder / "");
        ExportSession s;
        // english flips before each case, so the first case is English.
        s.shell.Languages.UiLanguage = english = 1 - english;
        const std::string drawing = d.folder / c.Drawing;
        const DxfExportResult result = s.Export(decks, drawing);
        if (c.Refused == Refusal::None) {
            ASSERT_EQ(result.Outcome, DxfExportOutcome::Written) << s.Messages();
            EXPECT_THAT(ReadBytes(drawing), StartsWith("  0\r\nSECTION\r\n"));
            EXPECT_EQ(ReadBytes(d.floor2), ReadBytes(Frame)) << "the deck took the drawing";
            continue;
        }
        // The message names the drawing unless the case names another file.
        const std::string named = c.Named ? d.folder / c.Named : drawing;
        const Bilingual& text = c.Refused == Refusal::DataFile       ? DxfExportMessages::FileIsDataFile
                                : c.Refused == Refusal::Archive      ? DxfExportMessages::FileIsSectionArchive
                                : c.Refused == Refusal::DataFileName ? DxfExportMessages::NameOfADataFile
                                                                     : DxfExportMessages::NameOfTheSectionArchive;
        const std::string expected = UiText(text, s.shell.Languages, {named});
        EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
        EXPECT_EQ(result.Message, expected);
        EXPECT_EQ(s.Messages(), GetWarningTitle(s.shell.Languages) + " | " + expected + "\n");
        EXPECT_EQ(s.model.NodeCount, 0) << "a deck was loaded";
        // Comparing the folder state shows the refusal created, changed and removed nothing.
        EXPECT_EQ(FolderState(d.folder / ""), before);

        // The same refusal without the list, where the drawing itself is the deck's file.
        if (c.Named && c.Refused != Refusal::DataFileName) continue;
        // With the list off, the drawing itself must still be refused with the same message.
        s.options.TakeoffTextFile = 0;
        EXPECT_EQ(s.Export(decks, drawing).Message, expected);
        EXPECT_EQ(FolderState(d.folder / ""), before);
    }
}

// The window's document is read again with its archive once the export is done: the drawing never
// takes that archive's place, even where it is kept under another name in another folder and no
// deck drawn lies beside it.
TEST(NewSalvaDXF, TheDocumentsArchiveIsNeverTheDrawing) {
    ScratchFolder folder("dxf-export-document-archive");
    fs::create_directories(folder / "project");
    fs::create_directories(folder / "store");
    fs::create_directories(folder / "out");
    fs::copy_file(Frame, folder / "project/DECK.CRP");
    fs::copy_file(DeckFixture("fresh-frame/ARCHIMPA.AI0"), folder / "store/real.ai0");
    // The loaded document's archive is a link into store. The drawing's path is another link to
    // the same file.
    fs::create_symlink("../store/real.ai0", folder / "project/ARCHIMPA.AI0");
    fs::create_symlink("../store/real.ai0", folder / "out/P.DXF");
    const std::string archive = ReadBytes(folder / "store/real.ai0");
    ExportSession s;
    // The deck loaded into the window is not among the decks exported, yet its archive must still
    // be protected.
    ASSERT_TRUE(s.Load(folder / "project/DECK.CRP")) << s.Messages();
    s.shell.Languages.UiLanguage = 1;
    const DxfExportResult result = s.Export({Demo}, folder / "out/P.DXF");
    EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
    EXPECT_EQ(result.Message, UiText(DxfExportMessages::FileIsSectionArchive, s.shell.Languages, {folder / "out/P.DXF"}));
    // Compared with == inside EXPECT_TRUE, so a mismatch of binary archives is not printed.
    EXPECT_TRUE(ReadBytes(folder / "store/real.ai0") == archive);
}

// A link made to lead to a deck while the decks were drawn is found by the commit's own check:
// nothing is renamed and nothing is left beside the files.
TEST(NewSalvaDXF, ALinkToADeckMadeDuringTheExportIsRefusedAtTheCommit) {
    const DeckFolder d;
    const std::string drawing = d.folder / "OUT.DXF";
    ExportSession s;
    s.shell.Languages.UiLanguage = 1;
    CommitCalls calls = SystemCalls();
    // The link is made while the commit runs, after the checks that come before any deck loads.
    // Only the commit's own check can find it.
    calls.Sync = [&](int descriptor) {
        std::error_code ignored;
        // Made only on the first flush; later flushes find the link already there.
        if (!fs::is_symlink(drawing)) fs::create_symlink("FLOOR1.CRP", drawing, ignored);
        return ::fsync(descriptor);
    };
    const DxfExportResult result = s.ExportThrough(drawing, calls);
    EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
    EXPECT_EQ(result.Message, UiText(DxfExportMessages::FileIsDataFile, s.shell.Languages, {drawing}));
    // Nothing replaced: FLOOR1.CRP keeps the deck's bytes.
    EXPECT_TRUE(result.ReplacedFiles.empty());
    EXPECT_EQ(ReadBytes(d.floor1), ReadBytes(Frame));
    // The link made by the test is the only new name; the commit left no scratch file.
    EXPECT_THAT(d.folder.Names(), ElementsAre("ARCHIMPA.AI0", "FLOOR1.CRP", "FLOOR2.CRP", "OUT.DXF"));
}
