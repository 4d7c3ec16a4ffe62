// A deck's data file and a section archive known by their first lines, and what is read to tell.
#include "model/files/DeckFileSignature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "model/files/WholeFiles.h"
#include "tests/support/DeckSession.h"

namespace fs = std::filesystem;

namespace {

using enum FirstLinesKind;

const std::string Bom = "\xEF\xBB\xBF";

FirstLinesKind KindOfFile(const std::string& path) {
    LinkEnd end;
    std::error_code error;
    EXPECT_TRUE(FollowPath(path, end, error)) << path;
    return KindOfFileAt(end);
}

}  // namespace

TEST(DeckFileSignature, FirstLinesOfBothKindsAndOfNeither) {
    const struct {
        const char* Case;
        std::string Head;
        FirstLinesKind Kind;
    } cases[] = {
        {"a deck, CR LF", "VERSIONE 9\r\n 0            300.00        600.00\r\nNODI\r\n8\r\n", DeckDataFile},
        {"a deck, LF", "VERSIONE 9\n0 300.00 600.00\nNODI\n", DeckDataFile},
        {"a deck, CR", "VERSIONE 9\r0 300.00 600.00\rNODI\r", DeckDataFile},
        {"a deck with a byte-order mark", Bom + "VERSIONE 9\r\n0 300 600\r\nNODI\r\n", DeckDataFile},
        {"a deck of an older version, blanks and tabs about, in lower case",
         "\t versione  2 \r\n-1.5 +3. .25e2\t\r\n  nodi \r\n", DeckDataFile},
        {"a deck of a newer version", "VERSIONE 10\r\n0 1 2\r\nNODI", DeckDataFile},
        {"a deck with an empty first line", "\r\n0 300.00 600.00\r\nNODI\r\n", DeckDataFile},
        {"a deck with commas between its numbers and a quoted keyword", "VERSIONE 9\r\n0,300.00, 600.00,\r\n\"NODI\"\r\n",
         DeckDataFile},
        {"a deck with an empty item between commas and exponents in D", "VERSIONE 9\r\n,3D+02,6d2\r\nNODI\r\n",
         DeckDataFile},
        {"an archive, CR LF", "VERSIONE 5\r\nSEZIONI\r\n4\r\n", SectionArchive},
        {"an archive, LF", "VERSIONE 5\nSEZIONI\n", SectionArchive},
        {"an archive, CR", "VERSIONE 5\rSEZIONI\r", SectionArchive},
        {"an archive with a byte-order mark", Bom + "VERSIONE 5\r\nSEZIONI\r\n", SectionArchive},
        {"an archive with an empty first line, in lower case", "\nsezioni", SectionArchive},
        {"an archive with a blank first line", "  \t\r\n Sezioni \r\n", SectionArchive},
        {"an archive with a quoted keyword", "VERSIONE 5\r\n\"SEZIONI\"\r\n", SectionArchive},
        {"two numbers on the deck line", "VERSIONE 9\r\n0 300.00\r\nNODI\r\n", Neither},
        {"four numbers on the deck line", "VERSIONE 9\r\n0 1 2 3\r\nNODI\r\n", Neither},
        {"four items between commas", "VERSIONE 9\r\n0,1,,2\r\nNODI\r\n", Neither},
        {"a number cut by a letter", "VERSIONE 9\r\n0 300x 600\r\nNODI\r\n", Neither},
        {"a word on the deck line", "VERSIONE 9\r\n0 300.00 six\r\nNODI\r\n", Neither},
        {"no NODI", "VERSIONE 9\r\n0 300.00 600.00\r\nTRAVI\r\n", Neither},
        {"a version that is no integer", "VERSIONE 9.5\r\nSEZIONI\r\n", Neither},
        {"a version line without its number", "VERSIONE\r\nSEZIONI\r\n", Neither},
        {"another first line", "VERSION 5\r\nSEZIONI\r\n", Neither},
        {"a version line only", "VERSIONE 9\r\n", Neither},
        {"a DXF file", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n", Neither},
        {"the recent files", "3\r\n\"/home/studio/decks/PIANO TERRA.CRP\"\r\n", Neither},
        {"the slab-design input", " 4 \r\n 20 \r\n 0 \r\n", Neither},
        {"the settings", "[Colori]\r\nSfondo=0\r\n", Neither},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Neither},
        {"a file of 3 bytes", "\r\n\r", Neither},
        {"an empty file", "", Neither},
    };
    for (const auto& c : cases) EXPECT_EQ(KindByFirstLines(c.Head, true), c.Kind) << c.Case;
}

// A line cut off where the read stopped may go on: "NODI" at the very end of what was read could be
// the start of another word.
TEST(DeckFileSignature, ALastLineWithoutItsEndCountsOnlyInAWholeFile) {
    const std::string head = "VERSIONE 9\r\n0 300.00 600.00\r\nNODI";
    EXPECT_EQ(KindByFirstLines(head, true), DeckDataFile);
    EXPECT_EQ(KindByFirstLines(head, false), Neither);
    EXPECT_EQ(KindByFirstLines(head + "\r", false), DeckDataFile);
}

// The program's own files as they are written (the golden files) are none of them; the fixtures'
// decks and archives are what they are named.
TEST(DeckFileSignature, TheProgramsFilesOnTheDisk) {
    ScratchFolder scratch("deck-signature");
    const struct {
        const char* Fixture;
        FirstLinesKind Kind;
    } files[] = {
        {"dxf/small-plan-2000.dxf", Neither},       {"dxf/small-plan-r12.dxf", Neither},
        {"drawing/takeoff-three-decks.txt", Neither}, {"settings/Dravo_Imp.ini", Neither},
        {"recent/Tessal.MEM", Neither},             {"slab-handoff/Soletta7.LSX", Neither},
        {"decks/fresh-frame/TELAIO.CRP", DeckDataFile}, {"decks/saved-d1/SALVATO1.CRP", DeckDataFile},
        {"decks/fresh-frame/ARCHIMPA.AI0", SectionArchive},
    };
    for (const auto& f : files) {
        const std::string copy = scratch / fs::path(f.Fixture).filename().string();
        fs::copy_file(std::string(DRAVO_FIXTURES) + "/" + f.Fixture, copy);
        EXPECT_EQ(KindOfFile(copy), f.Kind) << f.Fixture;
    }
}

// Only the very file the links ended at is read, and only while it has no other name: a deck with
// a second name, a file put in its place after its links were followed, a folder or a FIFO are left
// to be judged by their names.
TEST(DeckFileSignature, OnlyARegularFileWithOneNameIsRead) {
    ScratchFolder scratch("deck-signature-read");
    const std::string deck = scratch / "P.BAK", other = scratch / "OTHER";
    ASSERT_TRUE(WriteWholeFile(deck, "VERSIONE 9\r\n0 300.00 600.00\r\nNODI\r\n"));
    EXPECT_EQ(KindOfFile(deck), DeckDataFile);

    fs::create_hard_link(deck, scratch / "P.LNK");
    EXPECT_EQ(KindOfFile(deck), Neither);
    fs::remove(scratch / "P.LNK");

    LinkEnd end;
    std::error_code error;
    ASSERT_TRUE(FollowPath(deck, end, error));
    ASSERT_TRUE(WriteWholeFile(other, "VERSIONE 5\r\nSEZIONI\r\n"));
    fs::rename(other, deck);
    EXPECT_EQ(KindOfFileAt(end), Neither);
    EXPECT_EQ(KindOfFile(deck), SectionArchive);

    fs::create_directory(scratch / "FOLDER.CRP");
    EXPECT_EQ(KindOfFile(scratch / "FOLDER.CRP"), Neither);
    ASSERT_EQ(::mkfifo((scratch / "PIPE").c_str(), 0600), 0);
    EXPECT_EQ(KindOfFile(scratch / "PIPE"), Neither);
    EXPECT_EQ(KindOfFile(scratch / "NOTHING"), Neither);
}
