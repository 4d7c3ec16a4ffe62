#pragma once
// Names as a FAT or exFAT stick keeps them. The system's drivers for those disks drop a name's
// trailing dots and take no notice of ASCII letter case, so "FLOOR2.CRP." and "floor2.crp" are
// "FLOOR2.CRP" there. A program cannot tell which disk a name will end on, so every rule that
// refuses a name judges it as a stick would keep it.
#include <filesystem>
#include <string>

// The last part of `name` as a stick keeps it, in lower case: its trailing dots dropped, unless
// nothing would remain ("." and "..").
std::string StickName(const std::filesystem::path& name);
