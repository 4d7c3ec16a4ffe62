/*
 * Moves the export dialog's values to and from the session and starts the export from the dialog's
 * selection. ExportDialogValuesOf copies the drawing's layer rows and the DXF options into the
 * dialog's fields. TakeExportDialogValues checks what was typed and writes it back only when every
 * check passes, so a refusal leaves the session as it was. Layer names are checked row by row:
 * empty, then characters, then clashes with the fixed layers and earlier rows, and only after all
 * rows pass, length. The first failure is returned with its field and row. Data files are listed
 * from a folder by extension and kept in ListOrder; ExportSelectedDataFiles asks for the drawing's
 * path and runs NewSalvaDXF.
 */
#include "dxf/export/ExportDialogValues.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "dxf/writers/DxfLayerNames.h"
#include "model/common/FilePaths.h"
#include "model/common/Helpers.h"
#include "platform/TextEncoding.h"
#include "state/LayerRows.h"

namespace {

namespace fs = std::filesystem;

// Row numbers in these texts count from 1: the array index plus one.
constexpr Bilingual LayerNameEmpty{"Il nome del layer della riga %1 è vuoto.",
                                   "The name of the layer in row %1 is empty."};
constexpr Bilingual LayerNameCharacters{
    "Il nome del layer \"%1\" (riga %2) contiene caratteri non ammessi nei nomi dei layer:\n< > / \\ \" : ; ? * | , = `",
    "The layer name \"%1\" (row %2) holds characters a layer name cannot hold:\n< > / \\ \" : ; ? * | , = `"};
constexpr Bilingual LayerNameTooLong{"Il nome del layer \"%1\" (riga %2) è più lungo di 255 caratteri.",
                                     "The layer name \"%1\" (row %2) is longer than 255 characters."};
constexpr Bilingual LayerNameTaken{"Il nome del layer \"%1\" (riga %2) è già usato da un altro layer.",
                                   "The layer name \"%1\" (row %2) is already used by another layer."};
// %1 here and in the next text is the text as typed, so a value that does not read as a number is
// shown as written.
constexpr Bilingual PrintMmRefused{"Scala di stampa: \"%1\" mm non è un numero maggiore di zero.",
                                   "Print scale: \"%1\" mm is not a number greater than zero."};
constexpr Bilingual PrintUnitsRefused{"Scala di stampa: \"%1\" unità non è un numero maggiore di zero.",
                                      "Print scale: \"%1\" units is not a number greater than zero."};
constexpr const char* DxfSaveFilter = "File Disegno (*.DXF)|*.DXF";
// Every DXF file holds these two layers besides the table's rows.
constexpr std::array<std::string_view, 2> FixedLayers{"0", "Defpoints"};

// Any nonzero value becomes 1, so every flag stored back into the session holds only 0 or 1.
int32_t Flag(int32_t value) { return value != 0 ? 1 : 0; }

// Alphabetical as a person reads a list of names: case aside, then as spelled.
bool ListOrder(const std::string& a, const std::string& b) {
    // Example: "abc" and "ABD" lower to "abc" and "abd", so "abc" comes first. "Plan" and "plan"
    // lower alike, so plain byte order decides and "Plan" comes first. Two identical names compare
    // false both ways.
    const std::string lowerA = AsciiLowerCase(a), lowerB = AsciiLowerCase(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Whether the dialog lists `path` among the folder's decks: its extension is ".CRP" as spelled,
// letter case aside (the refusals' wider rule would also take "PLAN.CRP." on a disk that keeps it).
bool IsListedDataFile(const fs::path& path) { return AsciiLowerCase(path.extension().string()) == ".crp"; }

// The names a row gives layers of a DXF file: its own, and for the pillar row the pillar tops' one.
std::vector<std::string> NamesOfRow(int32_t row, const std::string& name) {
    // Example: a pillar row named "PIL" yields "PIL" and "PIL_SUP". Both are checked for clashes
    // and for length.
    if (row == LayerRow::PillarOutlines) return {name, name + "_SUP"};
    return {name};
}

std::optional<ExportDialogRefusal> RefusedLayerName(const std::array<std::string, DialogLayerRows>& names,
                                                   const LanguageFlags& languages) {
    // Each accepted name joins the list, so a clash is reported on the later of the two rows. Row
    // 1 named "P_SUP" refuses the pillar row named "P", and a later row named "P_SUP" is refused
    // in its turn.
    std::vector<std::string> taken(FixedLayers.begin(), FixedLayers.end());
    for (int32_t row = 0; row < DialogLayerRows; ++row) {
        const std::string rowNumber = std::to_string(row + 1);
        const std::string& name = names[row];
        // The caller has already trimmed blanks, so a name made only of blanks arrives here empty
        // and is refused as empty.
        if (name.empty()) return ExportDialogRefusal{ExportDialogField::LayerName, row,
                                                     UiText(LayerNameEmpty, languages, {rowNumber})};
        // The name is converted from ANSI to UTF-8 only for the message; the stored name is left
        // as it is.
        if (!IsDxfLayerName(name))
            return ExportDialogRefusal{ExportDialogField::LayerName, row,
                                       UiText(LayerNameCharacters, languages, {AnsiToUtf8(name), rowNumber})};
        // The pillar tops' layer is named after the pillars' row and needs its name free as well.
        for (const std::string& candidate : NamesOfRow(row, name)) {
            const bool clash = std::any_of(taken.begin(), taken.end(),
                                           [&](const std::string& t) { return SameDxfLayerName(t, candidate); });
            if (clash)
                return ExportDialogRefusal{ExportDialogField::LayerName, row,
                                           UiText(LayerNameTaken, languages, {AnsiToUtf8(candidate), rowNumber})};
            taken.push_back(candidate);
        }
    }
    return std::nullopt;
}

}  // namespace

// Runs as its own pass after RefusedLayerName, so a name that is too long is reported only once
// every row passes the other checks. The pillar row can fit on its own name and still fail once
// "_SUP" adds four characters. The rows come from the span's size, not from DialogLayerRows.
std::optional<ExportDialogRefusal> RefusedLongLayerName(std::span<const std::string> names,
                                                       const LanguageFlags& languages) {
    for (int32_t row = 0; row < static_cast<int32_t>(names.size()); ++row) {
        const std::string rowNumber = std::to_string(row + 1);
        for (const std::string& name : NamesOfRow(row, names[static_cast<size_t>(row)]))
            if (!FitsDxfLayerName(name))
                return ExportDialogRefusal{ExportDialogField::LayerName, row,
                                           UiText(LayerNameTooLong, languages, {AnsiToUtf8(name), rowNumber})};
    }
    return std::nullopt;
}

// The flags are copied as stored, without being normalised. The print scale values become text
// rounded to three decimals by FormatRounded.
ExportDialogValues ExportDialogValuesOf(const Session& session) {
    const DrawingState& drawing = session.drawing;
    const DxfOptions& dxf = session.dxf;
    ExportDialogValues values;
    for (int32_t row = 0; row < DialogLayerRows; ++row) {
        values.LayerNames[row] = drawing.LayerNames[row];
        values.LayerAci[row] = drawing.LayerAci[row];
        values.LayerDxfOn[row] = drawing.LayerDxfOn[row];
    }
    values.DxfScaleIs50 = dxf.DxfScaleIs50;
    values.DxfR12 = dxf.DxfR12;
    // This one flag is read from the shell's options, not the DXF options, and
    // TakeExportDialogValues writes it back there.
    values.JoistTypeLabels = session.shell.Options.JoistTypeLabels;
    values.BeamSectionLabels = dxf.BeamSectionLabels;
    values.TakeoffTextFile = dxf.TakeoffTextFile;
    values.DxfTakeoffInDrawing = dxf.DxfTakeoffInDrawing;
    values.PillarAlignment = dxf.PillarAlignment;
    values.DxfSpanSymbol = dxf.DxfSpanSymbol;
    values.DxfMarkUpperLowerBars = dxf.DxfMarkUpperLowerBars;
    values.CadPrintMm = FormatRounded(dxf.CadPrintMm, 3);
    values.CadPrintUnits = FormatRounded(dxf.CadPrintUnits, 3);
    return values;
}

// Only the first blank becomes an underscore: "A B C" gives "A_B C". Any later blank stays for
// IsDxfLayerName to judge.
std::string DialogLayerName(const std::string& typed) {
    std::string name = typed;
    if (const size_t blank = name.find(' '); blank != std::string::npos) name[blank] = '_';
    return name;
}

std::optional<ExportDialogRefusal> TakeExportDialogValues(const ExportDialogValues& values, Session& session) {
    const LanguageFlags& languages = session.shell.Languages;
    std::array<std::string, DialogLayerRows> names;
    // Stored as a DXF file names them, so the pillar tops' name built from row 2 is the one checked.
    for (int32_t row = 0; row < DialogLayerRows; ++row) names[row] = std::string(TrimBlanks(DialogLayerName(values.LayerNames[row])));
    // Layer names are checked before the print scale, so a bad layer name is reported even when
    // the scale is also wrong.
    if (auto refusal = RefusedLayerName(names, languages)) return refusal;
    if (auto refusal = RefusedLongLayerName(names, languages)) return refusal;
    const float printMm = TextToSingle(values.CadPrintMm);
    // Written as !(> 0) so that a NaN result is refused along with zero and negative values.
    if (!(printMm > 0))
        return ExportDialogRefusal{ExportDialogField::CadPrintMm, -1,
                                   UiText(PrintMmRefused, languages, {values.CadPrintMm})};
    const float printUnits = TextToSingle(values.CadPrintUnits);
    if (!(printUnits > 0))
        return ExportDialogRefusal{ExportDialogField::CadPrintUnits, -1,
                                   UiText(PrintUnitsRefused, languages, {values.CadPrintUnits})};

    // Nothing has been stored up to here, so every refusal above leaves the session untouched.
    DrawingState& drawing = session.drawing;
    for (int32_t row = 0; row < DialogLayerRows; ++row) {
        drawing.LayerNames[row] = names[row];
        drawing.LayerAci[row] = values.LayerAci[row];
        drawing.LayerDxfOn[row] = Flag(values.LayerDxfOn[row]);
    }
    DxfOptions& dxf = session.dxf;
    dxf.DxfScaleIs50 = Flag(values.DxfScaleIs50);
    dxf.DxfMarkUpperLowerBars = Flag(values.DxfMarkUpperLowerBars);
    dxf.DxfSpanSymbol = Flag(values.DxfSpanSymbol);
    dxf.PillarAlignment = Flag(values.PillarAlignment);
    dxf.DxfTakeoffInDrawing = Flag(values.DxfTakeoffInDrawing);
    dxf.TakeoffTextFile = Flag(values.TakeoffTextFile);
    dxf.BeamSectionLabels = Flag(values.BeamSectionLabels);
    session.shell.Options.JoistTypeLabels = Flag(values.JoistTypeLabels);
    dxf.CadPrintMm = printMm;
    dxf.CadPrintUnits = printUnits;
    // Runs after both print values are stored, and the check above keeps CadPrintMm from being
    // zero. Example: 1 unit per 1 mm gives DxfUnitFactor 0.1, and with DxfScaleIs50 set,
    // DxfScaleFactor 0.2.
    SetDxfScaleFactors(dxf);
    dxf.DxfR12 = Flag(values.DxfR12);
    return std::nullopt;
}

// A name already present as the same exact string is skipped. The whole list, old entries
// included, is then sorted again.
void AddSelectedDataFiles(std::vector<std::string>& selected, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::find(selected.begin(), selected.end(), name) == selected.end()) selected.push_back(name);
    std::sort(selected.begin(), selected.end(), ListOrder);
}

// Returns bare file names, not paths. An error opening or stepping through the folder ends the
// listing with the names gathered so far. An entry whose kind cannot be read is skipped.
// is_regular_file follows symbolic links, so a link to a regular file is listed too.
std::vector<std::string> DataFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        if (IsListedDataFile(it->path())) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), ListOrder);
    return names;
}

DxfExportResult ExportSelectedDataFiles(Session& session, Platform& platform, const std::vector<std::string>& selected,
                                        const std::string& dataFolder) {
    // With nothing selected no save dialog is shown; NewSalvaDXF reports NothingSelected and shows
    // its message.
    if (selected.empty()) return NewSalvaDXF(session, platform, {}, {}, session.dxf);
    FileDialogRequest request;
    request.Folder = dataFolder;
    request.Filter = DxfSaveFilter;
    request.DefaultExtension = "DXF";
    std::string dxfPath = platform.dialogs.SaveFile(request);
    // A returned "*.DXF" is taken as no name given, so NewSalvaDXF ends the export as Cancelled.
    if (dxfPath == "*.DXF") dxfPath.clear();
    // The names are looked up in the folder shown now, spelled as listed: file names have a case.
    std::vector<std::string> dataFiles;
    for (const std::string& name : selected) dataFiles.push_back(PathInFolder(dataFolder, name));
    DxfExportResult result = NewSalvaDXF(session, platform, dataFiles, dxfPath, session.dxf);
    // The take-off path is kept even when the export fails later. On a cancelled export it is
    // empty, and the session's earlier path stays.
    if (!result.TakeoffTextPath.empty()) session.dxf.TakeoffTextPath = result.TakeoffTextPath;
    return result;
}
