#pragma once
// Files laid down for a test, a benchmark or the fuzz target as they are: written in place, byte for
// byte, with none of the checks and none of the care a user's file gets (a deck or an archive is
// written like any other file), and the file system's own abilities looked up.
#include <fcntl.h>

#include <cstdio>
#include <string>

#include "model/files/NewFiles.h"

// Writes `text` to `path` byte for byte; false when the file cannot be written.
inline bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// Whether temporary files made in `folder` have no name until their text is whole: the file
// system makes nameless files and the process's own list of open files can name them.
inline bool MakesNamelessFiles(const std::string& folder) {
    return static_cast<bool>(OpenNameless(folder, O_RDWR, S_IRUSR | S_IWUSR));
}
