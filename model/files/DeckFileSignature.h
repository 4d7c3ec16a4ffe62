#pragma once
// A deck's data file or a section archive known by its first lines, whatever its name: a copy
// kept as FLOOR1.BAK, or the archive a project folder's ARCHIMPA.AI0 links to from elsewhere, is
// lost all the same when something else is written over it.
//
// Both begin with the version line, "VERSIONE n" (or, in older files, an empty line). A data file
// then has its deck line of three numbers and "NODI"; an archive has "SEZIONI". Lines end in
// CR LF, LF or CR, an UTF-8 byte-order mark may come first, blanks around a line and letter case
// do not count; numbers and keywords are taken as the loader takes them (numbers parted by blanks
// or a comma, keywords in double quotes or not).
#include <cstddef>
#include <string_view>

#include "model/files/ReplacementChecks.h"

enum class FirstLinesKind { Neither, DeckDataFile, SectionArchive };

// No more of a file is read to tell what it is: the lines that tell fit well within it.
inline constexpr size_t FirstLinesBytes = 512;

// What a file beginning with `head` is. `whole` says that `head` is the whole file, so that a last
// line without its end still counts.
FirstLinesKind KindByFirstLines(std::string_view head, bool whole);

// What the file standing at `end` is by its first lines. Only a regular file with a single link is
// read (opened without following a link, and checked to be the very file `end` found); anything
// else, or a file that cannot be read, is Neither and left to be judged by its name. A file with
// other names is judged by its name alone: replacing one of them leaves the others whole.
FirstLinesKind KindOfFileAt(const LinkEnd& end);
