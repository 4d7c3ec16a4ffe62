#pragma once
// Saving a deck: the model sections of file version 9 followed by the drawing data of version 7,
// so that a load brings the deck back as it is, derived plan geometry included.
//
// The previous file is never destroyed: the save is a replacement (see WholeFiles.h). A read-only
// file is overwritten only after the user has answered Yes.
#include <cstdint>
#include <string>
#include <system_error>

#include "model/Session.h"
#include "platform/Platform.h"
#include "model/files/DrawingDataSections.h"
#include "model/files/FileCalls.h"
#include "state/TextDigest.h"

// The file version this program writes.
constexpr int32_t CurrentFileVersion = 9;

// The whole data file of `model` as written for the given versions (the save writes the current
// ones; older ones serve to build decks of earlier program versions).
std::string FormatCrpText(const Model& model, const ConstDeckOptions& options,
                          int32_t fileVersion = CurrentFileVersion,
                          int32_t drawingDataVersion = CurrentDrawingDataVersion);

// The whole data file a save of `session`'s deck writes.
std::string FormatSessionText(const Session& session);
// Its digest, taken as it is formatted: the text is never held whole.
TextDigest SessionTextDigest(const Session& session);

// True when no one may write the file: the read-only attribute of this platform.
bool IsReadOnlyFile(const std::string& path);

// The folder whose section archive the document's deck was read with ("." for a deck read by its
// bare name); empty while no deck is loaded.
std::string DocumentArchiveFolder(const Session& session);

// Why `session`'s deck may not be saved at `path`: it, or the end of its links, is a section archive
// (see ArchiveRefusal, with the archive folder of the deck while one is loaded). Empty where it may.
std::error_code SaveRefusal(const std::string& path, const Session& session);
// Whether a deck may not be saved at `path` (see SaveRefusal): the user is told so. Checked again
// by the save itself.
bool SaveRefusedOverArchive(const std::string& path, const Session& session, MessageBoxes& messages);

enum class SaveOutcome {
    Written,
    Declined,  // the user chose not to overwrite a read-only file
    Failed,    // the file could not be written; a message has said why
};

// Writes the deck of `session` to `path`. When it is not written the previous file is as it was.
// A section archive at `path` (see SaveRefusedOverArchive) fails the save before anything is asked.
// Changes nothing in the model; the digest of the text written (the one FormatSessionText gives)
// is the document's unchanged state from then on.
// `calls` are the system calls the save makes (see WholeFiles.h).
SaveOutcome WriteCrpFile(const std::string& path, Session& session, Platform& platform,
                         const CommitCalls& calls = SystemCalls());
// True when WriteCrpFile wrote the file.
bool SaveCrpFile(const std::string& path, Session& session, Platform& platform);
