/*
 * Builds synthetic input decks for the benchmarks: either a rectangular grid of baysX by baysY
 * bays, or a star of members around one centre node. Each deck is written as text through
 * DataFileWriter, section after section in a fixed order, and stored beside a fixed archive file.
 * Every element refers to nodes by the numbers NodeNumber gives, so the node loop and the element
 * loops must walk the same grid. GeneratedElementCount predicts the grid deck's element total, so
 * callers can report rates without parsing the file.
 */
#include "bench/DeckGenerator.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "model/files/DataFileWriter.h"
#include "tests/support/FixtureFiles.h"

namespace {

// Spacing between neighbouring grid nodes, in both X and Y.
constexpr float BaySize = 500;
// Coordinates of the analysis program, not yet shifted to 0.
constexpr float OriginX = 1250, OriginY = -730;

// Nodes are numbered from 1, row by row, with baysX + 1 nodes per row; for baysX = 2, node (i = 1,
// j = 1) is 1 + 3 + 1 = 5.
int NodeNumber(int baysX, int i, int j) { return 1 + j * (baysX + 1) + i; }

// Bays where i + j is a multiple of 5 become concrete slabs (GRUPPO_D3_PIANTA) and the rest floor
// slabs (SOLAI); for example (0,0), (2,3) and (5,0) are concrete.
bool IsConcreteBay(int i, int j) { return (i + j) % 5 == 0; }

// One ELEMENTI_D2 record: the number of the beam it belongs to and its two end nodes.
struct BeamRecord {
    int beam, nodeI, nodeJ;
};

// Fixed block written after each concrete slab's corners; the trailing comment text in each line
// is part of the output.
void WriteDesignBlock(DataFileWriter& w) {
    w.Line("0  //n_nodi_aree");
    w.Int(0).Text("//flag 0=no  1=fondazione").EndLine();
    w.Int(30).Text("//Rck").EndLine();
    w.Int(2000).Text("//Sigma acciaio barre").EndLine();
    w.Real(3.0, 2).Text("//copriferro").EndLine();
    w.Real(20.0, 2).Text("//passo 1").EndLine();
    w.Int(12).Text("//diam 1").EndLine();
    w.Real(20.0, 2).Text("//passo 2").EndLine();
    w.Int(12).Text("//diam 2").EndLine();
    w.Int(0).Text("//DiaAgg1").EndLine();
    w.Int(0).Text("//DiaAgg2").EndLine();
    w.Real(0.0, 2).Text("//ango1").EndLine();
    w.Real(90.0, 2).Text("//ango12").EndLine();
}

}  // namespace

// Must match the records GeneratedDeckText writes: one segment per grid edge, one pillar per node,
// walls along both vertical edges, and one slab per bay, concrete or floor. For 16 × 16 bays this
// gives 544 + 289 + 32 + 256 = 1,121.
int GeneratedElementCount(int baysX, int baysY) {
    const int beams = baysX * (baysY + 1) + baysY * (baysX + 1);
    const int pillars = (baysX + 1) * (baysY + 1);
    const int walls = 2 * baysY;
    return beams + pillars + walls + baysX * baysY;
}

// The same text for every deck size; WriteDeckFiles stores it as ARCHIMPA.AI0 beside the deck.
std::string GeneratedArchiveText() {
    DataFileWriter w;
    w.Line("VERSIONE 5").Line("SEZIONI").Int(3).EndLine();
    w.Line("0 1 30 50 0 0 0 0").Line("0 1 40 40 0 0 0 0").Line("0 1 20 24 0 0 0 0");
    w.Line("TIPI SOLAIO").Int(1).EndLine().Line("1 Laterocemento 20+4");
    w.Line("PLINTI").Line("1 /numero plinti").Line("1 0 /indice, eccentrico").Line("0 /forma");
    w.Line("150 150 /B, L").Line("60 60 /b, l").Line("50 30 /H, h").Line("0 0 /ex, ey").Line("0 0 /riservati").Line("0");
    w.Line("TABELLA_A").Line("0").Line("TABELLA_B").Line("0");
    return w.TakeOutput();
}

std::string GeneratedDeckText(int baysX, int baysY) {
    DataFileWriter w;
    w.Line("VERSIONE 9");
    w.Int(0).Real(300.0, 2).Real(600.0, 2).EndLine();

    // Node records run in NodeNumber order, so the count equals the highest node number.
    w.Line("NODI").Int((baysX + 1) * (baysY + 1)).EndLine();
    for (int j = 0; j <= baysY; ++j)
        for (int i = 0; i <= baysX; ++i)
            w.Int(NodeNumber(baysX, i, j)).Real(OriginX + i * BaySize, 2).Real(OriginY + j * BaySize, 2).Int(1).EndLine();

    // One beam per grid line; the analysis program lists the elements bay by bay, so the elements
    // of a beam come interleaved with those of the others and backwards.
    std::vector<BeamRecord> beams;
    // Horizontal segments come first, bays from right to left and rows bottom to top within each;
    // beam number 1 + j groups the segments of row j.
    for (int i = baysX - 1; i >= 0; --i)
        for (int j = 0; j <= baysY; ++j) beams.push_back({1 + j, NodeNumber(baysX, i, j), NodeNumber(baysX, i + 1, j)});
    // Vertical segments come next, rows from the top down; beam numbers continue after the baysY +
    // 1 horizontal beams, so column i is beam baysY + 2 + i.
    for (int j = baysY - 1; j >= 0; --j)
        for (int i = 0; i <= baysX; ++i)
            beams.push_back({baysY + 2 + i, NodeNumber(baysX, i, j), NodeNumber(baysX, i, j + 1)});
    w.Line("ELEMENTI_D2").Int(static_cast<int64_t>(beams.size())).EndLine();
    for (const BeamRecord& b : beams) w.Int(1).Int(b.beam).Int(b.nodeI).Int(b.nodeJ).Int(0).Real(0.0, 2).EndLine();

    // Walls stand only on the left (side 1, i = 0) and right (side 2, i = baysX) edges, one per
    // vertical bay segment, hence 2 * baysY records.
    w.Line("GRUPPO_D3_SEZIONE").Int(0).Int(2 * baysY).EndLine();
    for (int side = 0; side < 2; ++side) {
        const int i = side == 0 ? 0 : baysX;
        for (int j = 0; j < baysY; ++j) {
            w.Raw(std::to_string(side + 1)).Int(NodeNumber(baysX, i, j)).Int(NodeNumber(baysX, i, j + 1)).Int(1).Int(0).EndLine();
            w.Real(30.0, 2).EndLine();
        }
    }

    // Counted first because both slab section headers give their record counts before the records.
    int concrete = 0, floor = 0;
    for (int j = 0; j < baysY; ++j)
        for (int i = 0; i < baysX; ++i) (IsConcreteBay(i, j) ? concrete : floor) += 1;
    // Corners in counter-clockwise order, starting at the bay's lower-left node.
    auto bayCorners = [&](int i, int j) {
        return std::vector<int>{NodeNumber(baysX, i, j), NodeNumber(baysX, i + 1, j), NodeNumber(baysX, i + 1, j + 1),
                                NodeNumber(baysX, i, j + 1)};
    };

    w.Line("GRUPPO_D3_PIANTA").Int(concrete).Int(4).EndLine();
    // Concrete slabs are numbered from 1 in scan order, skipping floor bays.
    int slabId = 0;
    for (int j = 0; j < baysY; ++j)
        for (int i = 0; i < baysX; ++i) {
            if (!IsConcreteBay(i, j)) continue;
            w.Int(++slabId).Int(0).Int(4).EndLine();
            w.Real(20.0, 2).EndLine();
            for (int node : bayCorners(i, j)) w.Int(node).EndLine();
            WriteDesignBlock(w);
        }

    // One pillar per node, with the node number given twice.
    w.Line("PILASTRI").Int((baysX + 1) * (baysY + 1)).EndLine();
    for (int j = 0; j <= baysY; ++j)
        for (int i = 0; i <= baysX; ++i)
            w.Int(2).Int(NodeNumber(baysX, i, j)).Int(NodeNumber(baysX, i, j)).Int(1).Int(0).Real(0.0, 2).EndLine();

    w.Line("SOLAI").Int(floor).Int(4).EndLine();
    // Floor slabs have their own numbering from 1, independent of slabId.
    int slabNumber = 0;
    for (int j = 0; j < baysY; ++j)
        for (int i = 0; i < baysX; ++i) {
            if (IsConcreteBay(i, j)) continue;
            w.Int(++slabNumber).EndLine();
            w.Int(4).Int(0).Real(90.0, 5).Int(0).Int(0).EndLine();
            for (int node : bayCorners(i, j)) w.Int(node).EndLine();
            w.Int(3).Int(1).Real(24.0, 2).EndLine();
            w.Real(50.0, 2).Real(50.0, 2).EndLine();
            // x is the bay's midline in X and y0 its lower edge; the line below runs from the
            // upper edge, y0 + BaySize, down to the lower edge.
            const float x = OriginX + (i + 0.5f) * BaySize, y0 = OriginY + j * BaySize;
            w.Int(3).EndLine();
            w.Real(x, 2).Real(y0 + BaySize, 2).EndLine();
            w.Real(x, 2).Real(y0, 2).EndLine();
            w.Int(12).EndLine().Int(10).EndLine().Real(0.0, 2).EndLine().Real(0.0, 2).EndLine();
            // Three points at 0, 250 and 500 along the bay, with values 1.5, 2.5, 3.5 and 2.5,
            // 1.5, 0.5.
            for (int k = 0; k < 3; ++k) w.Real(k * BaySize / 2, 2).Real(1.5 + k, 2).Real(2.5 - k, 2).EndLine();
        }

    // The deck closes with the same zero records as the star deck.
    w.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).EndLine();
    w.Int(0).EndLine().Int(0).EndLine();
    return w.TakeOutput();
}

std::string GeneratedStarDeckText(int count, StarMembers members) {
    constexpr double Radius = 1000;
    DataFileWriter w;
    w.Line("VERSIONE 9");
    w.Int(0).Real(300.0, 2).Real(600.0, 2).EndLine();
    // Node 1 at the centre, nodes 2 .. count + 1 around it.
    w.Line("NODI").Int(count + 1).EndLine();
    // Star nodes, the centre included, are written with flag -1, where the grid writes 1.
    w.Int(1).Real(OriginX, 2).Real(OriginY, 2).Int(-1).EndLine();
    for (int k = 0; k < count; ++k) {
        // Nodes are spread evenly on a circle of Radius; with count = 4 they fall at about (2250,
        // -730), (1250, 270), (250, -730) and (1250, -1730).
        const double angle = 2 * std::numbers::pi * k / count;
        w.Int(k + 2).Real(OriginX + Radius * std::cos(angle), 2).Real(OriginY + Radius * std::sin(angle), 2).Int(-1).EndLine();
    }
    // Only the kind chosen by members gets count records; the other section is still written, with
    // zero records, so the section order holds.
    const int beams = members == StarMembers::Beams ? count : 0;
    const int walls = members == StarMembers::Walls ? count : 0;
    w.Line("ELEMENTI_D2").Int(beams).EndLine();
    for (int k = 0; k < beams; ++k) w.Int(1).Int(k + 1).Int(1).Int(k + 2).Int(0).Real(0.0, 2).EndLine();
    w.Line("GRUPPO_D3_SEZIONE").Int(0).Int(walls).EndLine();
    for (int k = 0; k < walls; ++k) {
        w.Raw(std::to_string(k + 1)).Int(1).Int(k + 2).Int(1).Int(0).EndLine();
        w.Real(30.0, 2).EndLine();
    }
    w.Line("GRUPPO_D3_PIANTA").Int(0).Int(0).EndLine();
    w.Line("PILASTRI").Int(0).EndLine();
    w.Line("SOLAI").Int(0).Int(0).EndLine();
    w.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).EndLine();
    w.Int(0).EndLine().Int(0).EndLine();
    return w.TakeOutput();
}

namespace {

// Creates the folder, then writes the shared archive and the deck text; DataFile holds the deck's
// full path, and ElementCount is whatever the caller passes.
GeneratedDeck WriteDeckFiles(const std::string& folder, const std::string& dataText, int elementCount) {
    std::filesystem::create_directories(folder);
    GeneratedDeck deck;
    deck.DataFile = (std::filesystem::path(folder) / "DECK.CRP").string();
    deck.ElementCount = elementCount;
    WriteWholeFile((std::filesystem::path(folder) / "ARCHIMPA.AI0").string(), GeneratedArchiveText());
    WriteWholeFile(deck.DataFile, dataText);
    return deck;
}

}  // namespace

GeneratedDeck WriteGeneratedDeck(const std::string& folder, int baysX, int baysY) {
    return WriteDeckFiles(folder, GeneratedDeckText(baysX, baysY), GeneratedElementCount(baysX, baysY));
}

GeneratedDeck WriteGeneratedStarDeck(const std::string& folder, int count, StarMembers members) {
    // The element count given is count, one member per outer node.
    return WriteDeckFiles(folder, GeneratedStarDeckText(count, members), count);
}
