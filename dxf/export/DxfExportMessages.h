/*
 * Holds the texts the DXF export can show, each a Bilingual pair with the Italian text first and
 * the English one second. The export passes each one to UiText together with the session's
 * LanguageFlags. Where a text holds %1, %2 or %3, the call that uses it passes one argument for
 * each, in that order. The Italian texts close with "Operazione annullata!" or "Operazione
 * incompleta!" lines that the English texts do not have.
 */
#pragma once
// The texts the DXF export shows the user.
#include "state/Languages.h"

namespace DxfExportMessages {

// ExportMayDraw shows this when the list of data files is empty. The outcome is then
// NothingSelected, and no deck loads.
inline constexpr Bilingual NoDataFiles{"Non sono stati selezionati i file dati.\nGenerazione file DXF impossibile!",
                                       "Files not selected."};
// WriteFailure picks this for device_or_resource_busy or text_file_busy, whatever step met the
// error. It names no file.
inline constexpr Bilingual FileAlreadyOpen{"Il file è attualmente aperto.\nOperazione annullata!",
                                           "File already open."};
// WriteFailure picks this only when StepMeetsTheFolder holds for the step and the error is
// permission_denied, operation_not_permitted or read_only_file_system. It names no path, unlike
// FileNotWritten.
inline constexpr Bilingual FolderNotPermitted{
    "Il programma sta cercando di operare su una cartella per la quale l'utente non dispone di autorizzazione.\n"
    "\n"
    "Operazione annullata!\n"
    "Contattare l'amministratore di rete.",
    "The program is trying to operate on the folder for which the user does not have permission."};

// Failures the texts above do not name, each with its cause.
inline constexpr Bilingual DataFileMissing{"Il file dati %1 non è stato trovato.\nOperazione annullata!",
                                           "The data file %1 was not found."};
// This is WriteFailure's fallback for any error the texts before it do not match. %1 is the path
// and %2 is StepAndCause of the step and the error.
inline constexpr Bilingual FileNotWritten{"Impossibile scrivere il file %1 (%2).\nOperazione annullata!",
                                          "The file %1 could not be written (%2)."};
// Shown in two places. ExportMayDraw shows it when WouldBeOneFile holds, before any deck loads.
// WriteExportFiles shows it when the commit reports WholeFileError::OneFile. In both cases %1 is
// the drawing's path.
inline constexpr Bilingual DrawingIsTakeoffList{
    "Il file DXF e il file del computo coincidono: %1. Scegliere un altro nome.",
    "The DXF file and the take-off list are the same file: %1. Choose another name."};
// The drawing or its list named where a deck's own files lie: %1 the file.
inline constexpr Bilingual FileIsDataFile{
    "Il file %1 è il file dati di un impalcato: il file DXF e il file del computo non vi vengono scritti. Scegliere "
    "un altro nome.",
    "The file %1 is the data file of a deck: neither the DXF file nor the take-off list is written over it. Choose "
    "another name."};
// Where nothing stands yet, only the name is kept.
inline constexpr Bilingual NameOfADataFile{
    "Il nome %1 termina in .CRP, riservato ai file dati degli impalcati: il file DXF e il file del computo non vi "
    "vengono scritti. Scegliere un altro nome.",
    "The name %1 ends in .CRP, which is kept for the decks' data files: neither the DXF file nor the take-off list is "
    "written under it. Choose another name."};
// Chosen for WholeFileError::ArchiveName. %1 is the name that KeptNameOnTheWay returns with
// IsArchiveName, not necessarily the full path.
inline constexpr Bilingual NameOfTheSectionArchive{
    "Il nome %1 è riservato all'archivio delle sezioni con cui si leggono gli impalcati della sua cartella: il file "
    "DXF e il file del computo non vi vengono scritti. Scegliere un altro nome.",
    "The name %1 is kept for the section archive the decks of its folder are read with: neither the DXF file nor the "
    "take-off list is written under it. Choose another name."};
// Chosen for WholeFileError::SectionArchive. %1 is the path as given.
inline constexpr Bilingual FileIsSectionArchive{
    "Il file %1 è l'archivio delle sezioni con cui si leggono gli impalcati della sua cartella: il file DXF e il file "
    "del computo non vi vengono scritti. Scegliere un altro nome.",
    "The file %1 is the section archive the decks of its folder are read with: neither the DXF file nor the take-off "
    "list is written over it. Choose another name."};
// Chosen for WholeFileError::StickyFolder. %1 is the path of the file that would be replaced.
inline constexpr Bilingual FileOfAnotherUser{
    "Il file %1 appartiene a un altro utente e la cartella condivisa in cui si trova permette di sostituirlo "
    "solo a lui o al proprietario della cartella.\nOperazione annullata!",
    "The file %1 belongs to another user, and the shared folder it lies in lets only that user or the folder's "
    "owner replace it."};
// %2 is one of the two attributes below.
inline constexpr Bilingual FileLocked{"Il file %1 ha l'attributo %2 e non può essere sostituito.\nOperazione annullata!",
                                      "The file %1 has the %2 attribute and cannot be replaced."};
// %1 is RefusingFolder of the path: absolute and lexically normalised where
// std::filesystem::absolute succeeds, otherwise the folder of the name as given.
inline constexpr Bilingual FolderLocked{
    "La cartella %1 ha l'attributo %2: il file %3 non può esservi scritto.\nOperazione annullata!",
    "The folder %1 has the %2 attribute, so the file %3 cannot be written there."};
// Attribute picks this for ImmutableFile and ImmutableFolder, and the append-only text below for
// every other error.
inline constexpr Bilingual ImmutableAttribute{"immutabile", "immutable"};
// Given for AppendOnlyFile and AppendOnlyFolder, the only other errors that reach FileLocked and
// FolderLocked.
inline constexpr Bilingual AppendOnlyAttribute{"di sola aggiunta", "append-only"};
// A rename refused once the files before it had taken their new text: %1 the files replaced, %2
// the files not, %3 the cause.
inline constexpr Bilingual FilesPartlyReplaced{
    "Il file %1 è stato sostituito, il file %2 no (%3): i due file non corrispondono più.\nOperazione incompleta!",
    "The file %1 was replaced, the file %2 was not (%3): the two files no longer match."};
// NewSalvaDXF shows this for any std::exception other than ExportFailure and DxfSpoolError. %1 is
// the exception's what() text.
inline constexpr Bilingual ExportStopped{"Generazione file DXF interrotta (%1).\nOperazione annullata!",
                                         "The DXF export stopped (%1)."};

}  // namespace DxfExportMessages
