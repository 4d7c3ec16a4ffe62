#pragma once
// A finished file given its name, the building blocks of the two ways a file comes to stand on the
// disk (the top of WholeFiles.h says them whole).
#include <string>
#include <system_error>

#include "model/files/FileCalls.h"
#include "model/files/NewFiles.h"

// A replacement's naming step: a nameless temporary file, whole on the disk, takes a new name of its
// own beside its target, or a named copy of it does. False, with the cause, when neither could.
bool GiveName(TemporaryFile& temporary, const CommitCalls& calls, std::error_code& error);

// The last step of a file created where its name is free: the whole, closed file `from` takes the
// name `to` only where nothing stands there (not even a link to nothing), never over or through it.
// `from` is left where it is when the name is taken or every way was refused.
bool TakeNameWhereFree(const std::string& from, const std::string& to, const CommitCalls& calls,
                       std::error_code& error);
