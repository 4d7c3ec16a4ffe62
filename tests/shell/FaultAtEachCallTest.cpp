// A save as into another folder and an export of two decks with their list, run once for each
// system call they make, that call failing with EIO: every run ends in one of the outcomes the file
// code promises, and none in anything else (an old file damaged, a file left behind, a failure
// reported as success or the reverse). With and without nameless files. And both once more with
// every write interrupted or cut short: the files still come out whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawing/LayerDefaults.h"
#include "dxf/export/DxfExport.h"
#include "dxf/export/DxfExportMessages.h"
#include "model/common/ModelMessages.h"
#include "model/files/FileStepTexts.h"
#include "shell/DocumentFlows.h"
#include "shell/ShellMessages.h"
#include "tests/support/DeckSession.h"
#include "tests/support/FaultAtCall.h"
#include "tests/support/NullWindow.h"

namespace fs = std::filesystem;

namespace {

const std::string Frame = DeckFixture("fresh-frame/TELAIO.CRP");
const std::string Demo = std::string(DRAVO_EXAMPLES) + "/frame/DEMO.CRP";
const std::string EioCause = std::make_error_code(std::errc::io_error).message();

// How a run ended, of the kinds the file code promises.
enum class Outcome {
    Whole,              // no call failed, or the code made up for the one that did: the new files whole
    Failed,             // nothing changed, and the message names the step and the cause
    FirstReplacedOnly,  // a rename refused after the first: the first file replaced, and said so
    ArchiveNotCopied,   // the deck saved, its archive's copy failed, and a warning says so
};

const char* Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Whole: return "whole";
        case Outcome::Failed: return "failed";
        case Outcome::FirstReplacedOnly: return "first replaced only";
        case Outcome::ArchiveNotCopied: return "archive not copied";
    }
    return "?";
}

void PrintTo(Outcome outcome, std::ostream* out) { *out << Name(outcome); }

// The steps a failure of `call` may stop, as the commit says them.
std::set<FileStep> StepsOf(const std::string& call) {
    if (call == "Write") return {FileStep::Write};
    if (call == "Sync") return {FileStep::Flush, FileStep::Name};  // the text's, or a named copy's
    if (call == "ChangeMode") return {FileStep::Create, FileStep::Name};
    if (call == "Close") return {FileStep::Name};
    if (call == "Rename") return {FileStep::Rename};
    return {};
}

// Whether the file code makes up for a failure of `call` on purpose: a nameless file refused (a
// named one instead), a link of one refused (a named copy, or a named temporary file), a folder's
// sync refused (the names stand as they would without). The exclusive rename and the named link
// have ways round only where the system lacks them, never where they fail.
bool MadeUpFor(const std::string& call) { return call == "OpenNameless" || call == "Link" || call == "SyncFolder"; }

// Whether `message` is `text` naming one of `files` and a step of `call` with the cause.
bool NamesStepAndCause(const std::string& message, const Bilingual& text, const std::vector<std::string>& files,
                       const std::string& call, const LanguageFlags& languages) {
    for (const std::string& file : files)
        for (const FileStep step : StepsOf(call))
            if (message == UiText(text, languages, {file, StepAndCause(step, std::make_error_code(std::errc::io_error),
                                                                           languages)}))
                return true;
    return false;
}

// The tally of a run of faults: how many calls the operation makes, and each outcome's count.
struct Tally {
    int Calls = 0;
    std::map<std::string, int> Outcomes;
    std::string Said() const {
        std::string said = std::to_string(Calls) + " calls:";
        for (const auto& [outcome, count] : Outcomes) said += " " + outcome + " " + std::to_string(count);
        return said;
    }
};

// The deck of src/ saved as dst/D.CRP over an old one, into a folder without an archive: the
// archive goes along.
class SaveAsRun {
public:
    // How a run ends where the code does not make up for the call that failed.
    static constexpr Outcome Failing[] = {Outcome::Failed, Outcome::ArchiveNotCopied};

    SaveAsRun() {
        fs::create_directories(root_ / "src");
        fs::create_directories(root_ / "dst");
        fs::copy_file(Frame, root_ / "src/D.CRP");
        fs::copy_file(DeckFixture("fresh-frame/ARCHIMPA.AI0"), root_ / "src/ARCHIMPA.AI0");
        WriteWholeFile(Target(), "the old deck\r\n");
        deck_.shell.Languages.UiLanguage = 1;
        deck_.shell.Document.CurrentFile = root_ / "src/D.CRP";
        EXPECT_TRUE(deck_.Load(deck_.shell.Document.CurrentFile)) << deck_.Messages();
    }
    std::string Target() const { return root_ / "dst/D.CRP"; }
    std::string Archive() const { return root_ / "dst/ARCHIMPA.AI0"; }

    Outcome Run(const FaultAtCall& faults) {
        deck_.messages.ClearShown();
        deck_.dialogs.ScriptPaths({Target()});
        NullWindow window;
        const SaveOutcome saved = Salva({deck_, deck_.platform, window}, "Save as", faults.Calls());
        const std::vector<ShownMessage> shown = deck_.messages.Shown();
        const std::string archive = FileText(root_ / "src/ARCHIMPA.AI0");
        const LanguageFlags& languages = deck_.shell.Languages;
        if (saved == SaveOutcome::Failed) {
            EXPECT_EQ(FileText(Target()), "the old deck\r\n");
            EXPECT_EQ(root_.Names("dst"), std::vector<std::string>{"D.CRP"});
            EXPECT_EQ(shown.size(), 1u) << deck_.Messages();
            if (!shown.empty()) {
                EXPECT_TRUE(NamesStepAndCause(shown[0].Text, ModelMessages::SaveFailed, {Target()}, faults.Failed(),
                                              languages))
                    << shown[0].Text;
            }
            return Outcome::Failed;
        }
        EXPECT_EQ(saved, SaveOutcome::Written);
        EXPECT_TRUE(FileText(Target()) == deck_.SavedText()) << "the saved deck is not whole";
        if (fs::exists(Archive())) {
            EXPECT_TRUE(FileText(Archive()) == archive) << "the archive is not whole";
            EXPECT_EQ(root_.Names("dst"), (std::vector<std::string>{"ARCHIMPA.AI0", "D.CRP"}));
            EXPECT_TRUE(shown.empty()) << deck_.Messages();
            Reset();
            return Outcome::Whole;
        }
        EXPECT_EQ(root_.Names("dst"), std::vector<std::string>{"D.CRP"});
        EXPECT_EQ(shown.size(), 1u) << deck_.Messages();
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].Text, UiText(ShellMessages::ArchiveNotCopied, languages, {Target(), EioCause, Archive()}));
        }
        Reset();
        return Outcome::ArchiveNotCopied;
    }

private:
    // The old deck back, the archive gone, for the next run.
    void Reset() {
        fs::remove(Archive());
        WriteWholeFile(Target(), "the old deck\r\n");
        deck_.shell.Document.CurrentFile = root_ / "src/D.CRP";
    }

    ScratchFolder root_{"fault-save-as"};
    DeckSession deck_;
};

// Two decks exported over an old drawing and its list, the spools draining into scratch files.
class ExportRun {
public:
    static constexpr Outcome Failing[] = {Outcome::Failed, Outcome::FirstReplacedOnly};

    ExportRun() {
        fs::create_directories(root_ / "out");
        Plant();
        // The export of a run without a fault, to compare with.
        DeckSession deck;
        EXPECT_EQ(Export(deck, SystemCalls()).Outcome, DxfExportOutcome::Written) << deck.Messages();
        drawing_ = FileText(Drawing()), list_ = FileText(List());
        Plant();
    }
    std::string Drawing() const { return root_ / "out/P.DXF"; }
    std::string List() const { return root_ / "out/P.TXT"; }

    Outcome Run(const FaultAtCall& faults) {
        DeckSession deck;
        const DxfExportResult result = Export(deck, faults.Calls());
        const LanguageFlags& languages = deck.shell.Languages;
        const std::vector<std::string> files = {"P.DXF", "P.TXT"};
        EXPECT_EQ(root_.Names("out"), files) << "a file was left beside them";
        Outcome outcome = Outcome::Whole;
        if (result.Outcome == DxfExportOutcome::Written) {
            EXPECT_TRUE(FileText(Drawing()) == drawing_) << "the drawing is not whole";
            EXPECT_TRUE(FileText(List()) == list_) << "the list is not whole";
            EXPECT_TRUE(deck.messages.Shown().empty()) << deck.Messages();
        } else if (result.ReplacedFiles.empty()) {
            outcome = Outcome::Failed;
            EXPECT_EQ(result.Outcome, DxfExportOutcome::Failed);
            EXPECT_EQ(FileText(Drawing()), "the old drawing");
            EXPECT_EQ(FileText(List()), "the old list");
            EXPECT_TRUE(NamesStepAndCause(result.Message, DxfExportMessages::FileNotWritten, {Drawing(), List()},
                                          faults.Failed(), languages))
                << result.Message;
        } else {
            outcome = Outcome::FirstReplacedOnly;
            EXPECT_EQ(result.ReplacedFiles, std::vector<std::string>{Drawing()});
            EXPECT_TRUE(FileText(Drawing()) == drawing_) << "the drawing is not whole";
            EXPECT_EQ(FileText(List()), "the old list");
            EXPECT_EQ(result.Message,
                      UiText(DxfExportMessages::FilesPartlyReplaced, languages, {Drawing(), List(), EioCause}));
        }
        Plant();
        return outcome;
    }

private:
    DxfExportResult Export(DeckSession& deck, const CommitCalls& calls) {
        deck.shell.Languages.UiLanguage = 1;
        SetDefaultLayersAndOptions(deck.drawing, deck.shell.Options, deck.design, deck.dxf);
        DxfOptions options = deck.dxf;
        options.TakeoffTextFile = 1;
        // Drains small enough that each spool writes its scratch file several times.
        return NewSalvaDXF(deck, deck.platform, {Demo, Frame}, Drawing(), options, WhenNoDeckLoads::WriteEmptyDrawing,
                           {calls, size_t{1} << 14});
    }
    void Plant() {
        WriteWholeFile(Drawing(), "the old drawing");
        WriteWholeFile(List(), "the old list");
    }

    ScratchFolder root_{"fault-export"};
    std::string drawing_, list_;
};

// Runs `run` with the 1st, the 2nd, ... call failing until a run makes fewer calls than the one
// to fail; each outcome is counted by its kind and the call that failed.
template <class Run>
Tally FaultAtEachCall(Run& run, bool nameless) {
    Tally tally;
    for (int failing = 1;; ++failing) {
        const FaultAtCall faults(failing, nameless);
        SCOPED_TRACE("call " + std::to_string(failing));
        const Outcome outcome = run.Run(faults);
        if (faults.Failed().empty()) {
            EXPECT_EQ(outcome, Outcome::Whole);
            tally.Calls = faults.Count();
            return tally;
        }
        SCOPED_TRACE("failed: " + faults.Failed());
        const std::string& call = faults.Failed();
        if (MadeUpFor(call)) {
            EXPECT_EQ(outcome, Outcome::Whole) << call;
        } else {
            // A failure taken for success would leave a file that is not on the disk, or not whole.
            EXPECT_THAT(outcome, ::testing::AnyOfArray(Run::Failing))
                << call << " failed, and the run ended " << Name(outcome);
        }
        ++tally.Outcomes[std::string(Name(outcome)) + " (" + call + ")"];
        if (::testing::Test::HasFailure()) return tally;
    }
}

// The operation `Run` stands for, with and without nameless files, each call failing in turn; the
// counts go to the test's record and its output.
template <class Run>
void EachCallFailingInTurn(const std::string& what) {
    for (const bool nameless : {true, false}) {
        const std::string name = what + (nameless ? ", with nameless files" : ", without nameless files");
        SCOPED_TRACE(name);
        Run run;
        const Tally tally = FaultAtEachCall(run, nameless);
        EXPECT_GT(tally.Calls, 5);
        ::testing::Test::RecordProperty(name, tally.Said());
        std::cout << name << ": " << tally.Said() << "\n";
    }
}

}  // namespace

TEST(FaultAtEachCall, ASaveAsIntoAnotherFolderEndsAsPromisedWhicheverCallFails) {
    EachCallFailingInTurn<SaveAsRun>("save as");
}

TEST(FaultAtEachCall, AnExportOfTwoDecksWithItsListEndsAsPromisedWhicheverCallFails) {
    EachCallFailingInTurn<ExportRun>("export");
}

// A write interrupted by a signal, or taking only a few of its bytes, is taken up again where it
// stopped: the deck comes out as its text, the archive as its copy's source, the drawing and its
// list as through the system's calls, byte for byte.
TEST(FaultAtEachCall, InterruptedAndShortWritesStillWriteEveryByte) {
    for (const bool nameless : {true, false}) {
        SCOPED_TRACE(nameless ? "with nameless files" : "without nameless files");
        SaveAsRun save;
        EXPECT_EQ(save.Run(FaultAtCall(0, nameless, Writes::Halting)), Outcome::Whole);
        ExportRun exported;
        EXPECT_EQ(exported.Run(FaultAtCall(0, nameless, Writes::Halting)), Outcome::Whole);
    }
}
