/*
 * Carries out the two halves of the archive handling at a Save As. Before the data file is
 * written, CheckArchiveForSaveAs fills the ArchiveAlong part from CheckArchiveAlong and, where the
 * archive there does not fit, turns what stands at its name into a Yes/No question whose answer
 * becomes Proceed. After the write, PlaceArchiveAfterSaveAs hands that same result to
 * PlaceArchiveAlong and, on failure, tells the user why. The checked result is the only state
 * passed between them.
 */
#include "shell/SaveAsArchive.h"

#include <system_error>

#include "model/common/Helpers.h"
#include "model/files/ArchiveCopy.h"
#include "shell/ShellMessages.h"

namespace {

// The question for what stands at the archive's name, where it is no archive of any kind.
std::string NoArchiveQuestion(const SaveAsArchive& archive, const LanguageFlags& languages) {
    // A folder and a link to nothing each have their own wording; anything else at the name shares
    // one.
    const Bilingual& what = archive.There == ArchiveThere::Folder          ? ShellMessages::ArchiveNameFolder
                            : archive.There == ArchiveThere::LinkToNothing ? ShellMessages::ArchiveNameLinkToNothing
                                                                           : ShellMessages::ArchiveNameOtherThing;
    return UiText(ShellMessages::NoArchiveQuestion, languages, {archive.TherePath, UiText(what, languages)});
}

}  // namespace

SaveAsArchive CheckArchiveForSaveAs(const Session& session, MessageBoxes& messages, const std::string& chosen) {
    SaveAsArchive archive;
    const DocumentState& document = session.shell.Document;
    // Without a deck the default result goes back: Proceed stays true and nothing is asked.
    if (!document.DeckLoaded) return archive;
    // Only the base part is assigned, so Proceed keeps its default true for an archive that fits.
    static_cast<ArchiveAlong&>(archive) = CheckArchiveAlong(document.ArchiveFolder, chosen);
    if (ArchiveFits(archive)) return archive;
    const LanguageFlags& languages = session.shell.Languages;
    // An archive that differs or cannot be read gets the comparison question; any other thing gets
    // the no-archive one.
    const bool anArchive = archive.There == ArchiveThere::OtherArchive || archive.There == ArchiveThere::Unreadable;
    const std::string question = anArchive
                                     ? UiText(ShellMessages::OtherArchiveQuestion, languages, {archive.TherePath})
                                     : NoArchiveQuestion(archive, languages);
    // Any answer but Yes, the box closed included, sets Proceed false.
    archive.Proceed = messages.Show(GetWarningTitle(languages), question, MsgButtons::YesNo, MsgIcon::Question) ==
                      MsgAnswer::Yes;
    return archive;
}

void PlaceArchiveAfterSaveAs(const SaveAsArchive& archive, const Session& session, MessageBoxes& messages,
                             const std::string& chosen, const CommitCalls& calls) {
    std::error_code error;
    if (PlaceArchiveAlong(archive, chosen, error, calls)) return;
    const LanguageFlags& languages = session.shell.Languages;
    // When the deck's own archive was read, the failure is the copy's; otherwise the deck's
    // archive itself was unreadable.
    const std::string reason =
        archive.DeckArchiveRead
            ? error.message()
            : UiText(ShellMessages::ArchiveUnreadable, languages, {ArchivePathIn(session.shell.Document.ArchiveFolder)});
    messages.Show(GetWarningTitle(languages),
                  UiText(ShellMessages::ArchiveNotCopied, languages, {chosen, reason, archive.TherePath}),
                  MsgButtons::Ok, MsgIcon::Exclamation);
}
