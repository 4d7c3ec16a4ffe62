/*
 * Lower-cases the last path part and drops its trailing dots, leaving "." and ".." whole.
 */
#include "model/files/StickNames.h"

#include "model/common/Helpers.h"

std::string StickName(const std::filesystem::path& name) {
    std::string last = AsciiLowerCase(name.filename().string());
    const size_t kept = last.find_last_not_of('.');
    if (kept != std::string::npos) last.erase(kept + 1);
    return last;
}
