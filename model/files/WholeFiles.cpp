#include "model/files/WholeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/files/FileDescriptor.h"
#include "model/files/FileNaming.h"
#include "model/files/FileWrites.h"

namespace fs = std::filesystem;

namespace {

// Follows each of the commit's targets to the file it ends at, as the renames will meet it, and
// checks it; no two may be one file. False, with the cause in `commit`.
bool ResolveTargets(std::span<const WholeFileText> files, ReadOnlyTarget readOnly, const InvolvedDecks& decks,
                    std::vector<LinkEnd>& ends, WholeFilesCommit& commit) {
    ends.assign(files.size(), {});
    commit.Step = FileStep::Check;
    for (commit.Failed = 0; commit.Failed < files.size(); ++commit.Failed) {
        const size_t i = commit.Failed;
        if (!FollowPath(files[i].Path, ends[i], commit.Error)) return false;
        // A deck or an archive is refused before any other cause: what stands there matters more
        // than whether it could be written.
        commit.Error = WrittenFileRefusal(files[i].Written, files[i].Path, ends[i], decks);
        if (!commit.Error) commit.Error = RefusalAt(ends[i], ::geteuid(), readOnly);
        if (commit.Error) return false;
        for (size_t earlier = 0; earlier < i; ++earlier) {
            if (OneName(ends[earlier], ends[i])) {
                commit.Error = WholeFileError::OneFile;
                return false;
            }
        }
    }
    return true;
}

// Puts each folder where a target took its name on the disk. A file system that refuses it (some
// cannot sync a folder) keeps the names as it would have without.
void SyncFolders(std::span<const LinkEnd> ends, const CommitCalls& calls) {
    std::vector<std::string> synced;
    for (const LinkEnd& end : ends) {
        const std::string folder = FolderOf(end.Name);
        if (std::ranges::find(synced, folder) != synced.end()) continue;
        synced.push_back(folder);
        calls.SyncFolder(folder.c_str());
    }
}

// Writes the file's text into its new file, open as `descriptor`.
bool WriteText(const WholeFileText& file, int descriptor, const CommitCalls& calls, std::error_code& error) {
    FileOut out(descriptor, calls);
    errno = 0;
    if (file.Write) {
        if (!file.Write(out, error)) {
            if (!error) error = LastError();
            return false;
        }
    } else {
        for (std::string_view piece : file.Pieces)
            if (!out.Write(piece, error)) return false;
    }
    return out.Flush(error);
}

// Old targets held open from before the first rename until after the last, so that a rename only
// takes a name away and an old file's room is given back when this goes, after the commit.
class HeldTargets {
public:
    explicit HeldTargets(const std::vector<LinkEnd>& ends) {
        for (const LinkEnd& end : ends) {
            if (!end.Exists) continue;
            // Only kept open, never read: a target nobody may read is held as well.
            FileDescriptor descriptor(::open(end.Name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (descriptor) held_.push_back(std::move(descriptor));
        }
    }

private:
    std::vector<FileDescriptor> held_;
};

// Commits temporary files whose texts are whole on the disk, each to the target of the file at the
// same index: see ReplaceWholeFiles.
bool CommitWhole(std::span<TemporaryFile> temporaries, std::span<const WholeFileText> files, const CommitCalls& calls,
                 ReadOnlyTarget readOnly, const InvolvedDecks& decks, WholeFilesCommit& commit) {
    std::vector<LinkEnd> ends;
    if (!ResolveTargets(files, readOnly, decks, ends, commit)) return false;
    const HeldTargets held(ends);
    commit.Step = FileStep::Name;
    for (commit.Failed = 0; commit.Failed < temporaries.size(); ++commit.Failed) {
        TemporaryFile& temporary = temporaries[commit.Failed];
        temporary.Target = ends[commit.Failed].Name.string();
        if (temporary.Path.empty() && !GiveName(temporary, calls, commit.Error)) return false;
        // Closed before it is renamed: a file system through FUSE may keep writing an open file's
        // entry where its old name was.
        if (!Close(temporary, calls, commit.Error)) return false;
    }
    // Nothing between the renames: each takes no more than the time to change a name.
    commit.Step = FileStep::Rename;
    for (commit.Failed = 0; commit.Failed < temporaries.size(); ++commit.Failed) {
        TemporaryFile& temporary = temporaries[commit.Failed];
        errno = 0;
        if (calls.Rename(temporary.Path.c_str(), temporary.Target.c_str()) != 0) {
            commit.Error = LastError();
            commit.Replaced = commit.Failed;
            // The names already taken stay taken, on the disk too.
            SyncFolders(std::span(ends).first(commit.Replaced), calls);
            return false;
        }
        temporary.Path.clear();
    }
    commit.Replaced = temporaries.size();
    SyncFolders(ends, calls);
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& text) {
    // Far beyond any deck (a million elements stay under 100 MB); a larger file, or a device that
    // never ends, is refused rather than read until memory runs out.
    constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 30;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    try {
        // A regular file is read up to its size into a string reserved for it, so that a saved
        // deck of megabytes is neither copied as the string grows nor filled before it is read;
        // anything else (no regular file) up to the limit.
        std::error_code error;
        const std::uintmax_t size =
            fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
        if (!error && size > MaxFileBytes) return false;
        const bool sized = size > 0 && !error;
        text.clear();
        if (sized) text.reserve(static_cast<size_t>(size));
        char chunk[1 << 16];
        for (std::uintmax_t left = sized ? size : MaxFileBytes + 1; left > 0;) {
            in.read(chunk, static_cast<std::streamsize>(std::min<std::uintmax_t>(left, sizeof chunk)));
            const std::streamsize got = in.gcount();
            if (got <= 0) break;
            text.append(chunk, static_cast<size_t>(got));
            left -= static_cast<std::uintmax_t>(got);
        }
        if (text.size() > MaxFileBytes) return false;
        return !in.bad();
    } catch (const std::bad_alloc&) {
        text.clear();
        return false;
    }
}

bool ReplaceWholeFile(const std::string& path, const std::string& text, std::string& reason,
                      const InvolvedDecks& decks) {
    const std::string_view pieces[] = {text};
    const WholeFileText file[] = {{path, pieces}};
    WholeFilesCommit commit;
    if (ReplaceWholeFiles(file, commit, SystemCalls(), ReadOnlyTarget::Refused, decks)) return true;
    reason = commit.Error.message();
    return false;
}

bool ReplaceWholeFiles(std::span<const WholeFileText> files, WholeFilesCommit& commit, const CommitCalls& calls,
                       ReadOnlyTarget readOnly, const InvolvedDecks& decks) {
    commit = {};
    // Nothing is written for a commit that a target would refuse.
    std::vector<LinkEnd> ends;
    if (!ResolveTargets(files, readOnly, decks, ends, commit)) return false;
    // Files not yet renamed are removed with their temporary files when this returns.
    std::vector<TemporaryFile> temporaries(files.size());
    for (commit.Failed = 0; commit.Failed < files.size(); ++commit.Failed) {
        const WholeFileText& file = files[commit.Failed];
        TemporaryFile& temporary = temporaries[commit.Failed];
        std::error_code& error = commit.Error;
        commit.Step = FileStep::Create;
        if (!CreateBeside(ends[commit.Failed], calls, temporary, error)) return false;
        commit.Step = FileStep::Write;
        if (!WriteText(file, temporary.File.get(), calls, error)) return false;
        commit.Step = FileStep::Flush;
        if (!PutOnDisk(calls, temporary.File.get(), error)) return false;
    }
    return CommitWhole(temporaries, files, calls, readOnly, decks, commit);
}

bool WriteNewFileAs(const std::string& path, NewName choice, std::string_view text, std::string& created,
                    std::error_code& error, const CommitCalls& calls) {
    error.clear();
    std::string name;
    TemporaryFile file;  // removed unless the text is whole
    file.File = OpenNewNamed(path, choice, O_WRONLY, 0666, name, error);
    if (!file.File) return false;
    file.Path = name;
    if (!WriteAll(calls, file.File.get(), text, error) || !PutOnDisk(calls, file.File.get(), error) ||
        !Close(file, calls, error)) {
        Discard(file);
        return false;
    }
    created = std::exchange(file.Path, {});
    return true;
}

bool WriteNewFile(const std::string& path, std::string_view text, std::string& created, std::error_code& error) {
    return WriteNewFileAs(path, NewName::BaseFirst, text, created, error);
}
