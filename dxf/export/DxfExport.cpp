#include "dxf/export/DxfExport.h"

#include <exception>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "drawing/LayerDefaults.h"
#include "dxf/export/DxfExportMessages.h"
#include "dxf/file/DxfFile.h"
#include "dxf/output/DxfPlanPass.h"
#include "dxf/writers/DxfSpoolFile.h"
#include "dxf/writers/DxfWriterState.h"
#include "model/common/Helpers.h"
#include "model/files/DeckFiles.h"
#include "model/files/LoadCrpFile.h"
#include "model/files/SaveCrpFile.h"
#include "model/files/FileStepTexts.h"
#include "model/files/WholeFiles.h"
#include "plangeom/CompleteDeck.h"

namespace {

// Room between two decks side by side, in model cm.
constexpr float DeckGap = 550;

// Ends the export; its text is the message the user is shown.
struct ExportFailure {
    ExportFailure(std::string message, std::vector<std::string> replaced = {})
        : Message(std::move(message)), Replaced(std::move(replaced)) {}
    std::string Message;
    std::vector<std::string> Replaced;  // the files that took their new text all the same
};

std::string Attribute(const std::error_code& error, const LanguageFlags& languages) {
    const bool immutable = error == WholeFileError::ImmutableFile || error == WholeFileError::ImmutableFolder;
    return UiText(immutable ? DxfExportMessages::ImmutableAttribute : DxfExportMessages::AppendOnlyAttribute,
                  languages);
}

// The folder the file's links end in, which is the one that refuses, named in full: a drawing
// given by its bare name would otherwise be in the folder ".".
std::string RefusingFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path end = std::filesystem::absolute(ReplacedFileName(path), error);
    return error ? FolderOf(ReplacedFileName(path)) : FolderOf(end.lexically_normal());
}

// A file of the export that could not be written, said in the user's terms: a refused permission is
// the folder's only where the step that met it made or named a file there.
ExportFailure WriteFailure(const std::error_code& error, const std::string& path, const LanguageFlags& languages,
                           FileStep step = FileStep::Check) {
    if (error == WholeFileError::DeckDataFile) return {UiText(DxfExportMessages::FileIsDataFile, languages, {path})};
    if (error == WholeFileError::DataFileName)
        return {UiText(DxfExportMessages::NameOfADataFile, languages, {KeptNameOnTheWay(path, IsDataFileName)})};
    if (error == WholeFileError::ArchiveName)
        return {UiText(DxfExportMessages::NameOfTheSectionArchive, languages, {KeptNameOnTheWay(path, IsArchiveName)})};
    if (error == WholeFileError::SectionArchive)
        return {UiText(DxfExportMessages::FileIsSectionArchive, languages, {path})};
    if (error == WholeFileError::StickyFolder)
        return {UiText(DxfExportMessages::FileOfAnotherUser, languages, {path})};
    if (error == WholeFileError::ImmutableFile || error == WholeFileError::AppendOnlyFile)
        return {UiText(DxfExportMessages::FileLocked, languages, {path, Attribute(error, languages)})};
    if (error == WholeFileError::ImmutableFolder || error == WholeFileError::AppendOnlyFolder)
        return {UiText(DxfExportMessages::FolderLocked, languages,
                       {RefusingFolder(path), Attribute(error, languages), path})};
    if (StepMeetsTheFolder(step) && (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
                                     error == std::errc::read_only_file_system))
        return {UiText(DxfExportMessages::FolderNotPermitted, languages)};
    if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy)
        return {UiText(DxfExportMessages::FileAlreadyOpen, languages)};
    return {UiText(DxfExportMessages::FileNotWritten, languages, {path, StepAndCause(step, error, languages)})};
}

std::string Joined(std::span<const WholeFileText> files) {
    std::string names;
    for (const WholeFileText& file : files) names += (names.empty() ? "" : ", ") + file.Path;
    return names;
}

// Replaces the files together, the drawing first.
void WriteExportFiles(std::span<const WholeFileText> files, const InvolvedDecks& decks, const LanguageFlags& languages,
                      const CommitCalls& calls) {
    WholeFilesCommit commit;
    if (ReplaceWholeFiles(files, commit, calls, ReadOnlyTarget::Refused, decks)) return;
    if (commit.Error == WholeFileError::OneFile)
        throw ExportFailure{UiText(DxfExportMessages::DrawingIsTakeoffList, languages, {files.front().Path})};
    if (commit.Replaced == 0) throw WriteFailure(commit.Error, files[commit.Failed].Path, languages, commit.Step);
    std::vector<std::string> replaced;
    for (const WholeFileText& file : files.first(commit.Replaced)) replaced.push_back(file.Path);
    throw ExportFailure(UiText(DxfExportMessages::FilesPartlyReplaced, languages,
                               {Joined(files.first(commit.Replaced)), Joined(files.subspan(commit.Replaced)),
                                commit.Error.message()}),
                        std::move(replaced));
}

// Loads and draws each deck in turn, each one to the right of the one before.
void NewFileDXF(Session& session, Platform& platform, const std::vector<std::string>& dataFiles,
                DxfWriterState& writer, DxfExportResult& result) {
    session.dxf.DxfOffsetX = 0;
    for (const std::string& path : dataFiles) {
        if (!FileExists(path))
            throw ExportFailure{UiText(DxfExportMessages::DataFileMissing, session.shell.Languages, {path})};
        session.model.ClearBeforeLoad();
        int32_t slabDesign = -1;  // a loaded deck does not change the document's design state
        LoadCrpFile(path, slabDesign, session, platform, SessionCompletion(session));
        if (session.shell.Document.LoadStatus != 0) {
            result.SkippedDataFiles.push_back(path);
            continue;
        }
        DrawPlanIntoDxf(session, writer);
        ++result.DecksDrawn;
        const PlanHeader& h = session.model.Header;
        session.dxf.DxfOffsetX = session.dxf.DxfOffsetX + h.ModelMaxX + DeckGap - h.ModelMinX;
    }
}

void ShowWarning(Platform& platform, const LanguageFlags& languages, const std::string& text) {
    platform.messages.Show(GetWarningTitle(languages), text, MsgButtons::Ok, MsgIcon::Exclamation);
}

DxfExportResult Fail(Session& session, Platform& platform, DxfExportResult result, std::string message) {
    session.shell.Document.LoadStatus = -1;
    result.Outcome = DxfExportOutcome::Failed;
    result.Message = std::move(message);
    ShowWarning(platform, session.shell.Languages, result.Message);
    return result;
}

// The files an export writes and the decks they may not take the place of.
struct ExportTargets {
    std::string Drawing;
    std::string List;  // empty without the take-off list
    InvolvedDecks Decks;
};

// Whether the export may go on to draw: something selected, a drawing named, and neither the
// drawing nor its list refused (a deck's file, one file for both, or a file that may not be
// replaced), each checked before any deck loads so that nothing is drawn in vain. Where it may
// not, `result` says why and the user was told.
bool ExportMayDraw(Session& session, Platform& platform, const std::vector<std::string>& dataFiles,
                   const InvolvedDecks& decks, const std::string& dxfPath, DxfExportResult& result) {
    const LanguageFlags& languages = session.shell.Languages;
    if (dataFiles.empty()) {
        result.Outcome = DxfExportOutcome::NothingSelected;
        result.Message = UiText(DxfExportMessages::NoDataFiles, languages);
        ShowWarning(platform, languages, result.Message);
        return false;
    }
    if (dxfPath.empty()) {
        result.Outcome = DxfExportOutcome::Cancelled;
        return false;
    }
    result.TakeoffTextPath = TakeoffTextPathOf(dxfPath);
    const bool withList = session.dxf.TakeoffTextFile != 0;
    const std::vector<std::string> paths = {dxfPath, withList ? result.TakeoffTextPath : std::string()};
    const auto refuse = [&](std::string message) {
        result = Fail(session, platform, std::move(result), std::move(message));
        return false;
    };
    // A deck, or the archive its folder's decks are read with, would be lost under the drawing.
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (const std::error_code refusal = DeckFileRefusal(path, decks))
            return refuse(WriteFailure(refusal, path, languages).Message);
    }
    // The list would take the drawing's place once both are committed, the drawing lost.
    if (withList && WouldBeOneFile(dxfPath, result.TakeoffTextPath))
        return refuse(UiText(DxfExportMessages::DrawingIsTakeoffList, languages, {dxfPath}));
    // What would refuse a file its new text is told before any deck is drawn (the commit checks
    // again at its end).
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (const std::error_code refusal = ReplacementRefusal(path))
            return refuse(WriteFailure(refusal, path, languages).Message);
    }
    return true;
}

// The decks drawn side by side: the writer state, whose records go to scratch files beside the
// drawing as they come, so that memory holds little of them whatever the size of the decks.
struct DrawnDecks {
    DrawnDecks(const std::string& dxfPath, const ExportStandIns& standIns)
        : entities(dxfPath, DrainBytes(standIns), standIns.Calls), blocks(dxfPath, DrainBytes(standIns), standIns.Calls) {
        InitDxfHandles(writer);
        AttachDxfSpoolFiles(writer, entities, blocks);
    }
    static size_t DrainBytes(const ExportStandIns& standIns) {
        return standIns.DrainBytes != 0 ? standIns.DrainBytes : DxfSpoolFile::DefaultDrainBytes;
    }

    DxfWriterState writer;
    DxfSpoolFile entities, blocks;
};

// Writes the DXF file of the decks drawn and its take-off list, committed together: both change or
// neither does, and neither where a link was made to lead to a deck's file while the decks were
// drawn.
void CommitDrawingAndList(Session& session, DrawnDecks& drawn, const ExportTargets& targets,
                          const CommitCalls& calls) {
    const DxfFileParts dxf = DxfFileFor(drawn.writer, session.drawing, session.dxf);
    const std::string_view takeoff[] = {drawn.writer.TakeoffSpool};
    std::vector<WholeFileText> files = {
        {targets.Drawing, {}, [&dxf](FileOut& out, std::error_code& error) { return dxf.WriteTo(out, error); }}};
    if (!targets.List.empty()) files.push_back({targets.List, takeoff});
    WriteExportFiles(files, targets.Decks, session.shell.Languages, calls);
}

}  // namespace

void SetDxfScaleFactors(DxfOptions& options) {
    options.DxfUnitFactor = options.CadPrintUnits * 0.1f / options.CadPrintMm;
    options.DxfScaleFactor = options.DxfScaleIs50 != 0 ? 2 * options.DxfUnitFactor : options.DxfUnitFactor;
}

std::string TakeoffTextPathOf(const std::string& dxfPath) {
    const size_t nameStart = dxfPath.find_last_of("\\/") + 1;  // 0 when the path is a bare name
    const size_t dot = dxfPath.find_last_of('.');
    const std::string stem = dot != std::string::npos && dot >= nameStart ? dxfPath.substr(0, dot) : dxfPath;
    return stem + ".TXT";
}

DxfExportResult NewSalvaDXF(Session& session, Platform& platform, const std::vector<std::string>& dataFiles,
                            const std::string& dxfPath, const DxfOptions& options, WhenNoDeckLoads whenNoDeckLoads,
                            const ExportStandIns& standIns) {
    session.dxf = options;
    DerivePillarTopLayer(session.drawing);
    DxfExportResult result;
    // The decks drawn, and the document's own deck, whose archive the window reads it with again
    // once the export is done; taken before the first load makes another deck the session's.
    const InvolvedDecks decks{dataFiles, DocumentArchiveFolder(session)};
    if (!ExportMayDraw(session, platform, dataFiles, decks, dxfPath, result)) return result;
    const ExportTargets targets{dxfPath, session.dxf.TakeoffTextFile != 0 ? result.TakeoffTextPath : std::string(),
                                decks};
    try {
        DrawnDecks drawn(dxfPath, standIns);
        NewFileDXF(session, platform, dataFiles, drawn.writer, result);
        if (result.DecksDrawn == 0 && whenNoDeckLoads == WhenNoDeckLoads::WriteNothing) {
            result.Outcome = DxfExportOutcome::NoDeckLoaded;
            return result;
        }
        CommitDrawingAndList(session, drawn, targets, standIns.Calls);
    } catch (const ExportFailure& failure) {
        result.ReplacedFiles = failure.Replaced;
        return Fail(session, platform, std::move(result), failure.Message);
    } catch (const DxfSpoolError& error) {
        const LanguageFlags& languages = session.shell.Languages;
        return Fail(session, platform, std::move(result), WriteFailure(error.code(), dxfPath, languages, error.Step).Message);
    } catch (const std::exception& error) {
        return Fail(session, platform, std::move(result), UiText(DxfExportMessages::ExportStopped,
                                                                 session.shell.Languages, {error.what()}));
    }
    result.Outcome = DxfExportOutcome::Written;
    return result;
}
