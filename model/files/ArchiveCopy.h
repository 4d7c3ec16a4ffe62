#pragma once
// A deck's section archive copied beside its data file saved into another folder: a new file that
// never takes the place of anything already standing under its name.
#include <string>
#include <string_view>
#include <system_error>

#include "model/files/FileCalls.h"

// The archive that a data file in `folder` is read with.
std::string ArchivePathIn(const std::string& folder);

// Creates the file `name` in `folder` holding `bytes`, where nothing stands at that name (a file, a
// folder or a link, even one to nothing, is never written over or through, and the name is not
// followed): see the file created where its name is free, at the top of WholeFiles.h. False, with
// the cause, when it could not be made; nothing is left behind then.
bool CreateFileWhereFree(const std::string& folder, const std::string& name, std::string_view bytes,
                         std::error_code& error, const CommitCalls& calls = SystemCalls());
