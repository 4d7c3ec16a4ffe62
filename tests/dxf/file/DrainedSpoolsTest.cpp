// A drawing whose spools drain into scratch files gives the same file, byte for byte, as one
// whose spools stay in memory, wherever the drains fall.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>

#include "dxf/file/DxfFile.h"
#include "dxf/writers/DxfBlockEntities.h"
#include "dxf/writers/DxfBlockFrames.h"
#include "dxf/writers/DxfDimensions.h"
#include "dxf/writers/DxfSpoolFile.h"
#include "model/files/FileDescriptor.h"
#include "tests/dxf/file/DxfExports.h"
#include "tests/support/DeckSession.h"

namespace {

// A hatch block of a few lines and its INSERT, as the hatch writer makes them in either dialect.
void DrawHatch(DxfExport& e, float offset) {
    // Each write below goes through the writer state w. An R12 option of 0 picks the DXF 2000
    // dialect, the only one here whose block carries an owner handle.
    DxfWriterState& w = e.writer;
    const bool dxf2000 = e.options.DxfR12 == 0;
    const std::string name = GetNextHatchBlockName(w);
    std::string owner;
    if (dxf2000) {
        // The owner handle is taken and registered as the hatch block record before the block
        // begins, so the block's begin, its lines and its end all carry the same handle.
        owner = GetNextHandle(w);
        SetHatchBlockRecordHandle(w, owner);
        WriteBlockBegin(w, 0, name, e.Layer(20), owner);
    } else {
        WriteDxf12BlockBegin(w, name);
    }
    for (int i = 0; i < 5; ++i) {
        // The lines are spaced 10 apart and have a fractional part, so the drained text holds real
        // numbers. With offset 100 and i = 2, y is 100 + 20 + 0.123456 = 120.123456.
        const float y = offset + 10.0f * static_cast<float>(i) + 0.123456f;
        if (dxf2000) WriteBlockLine(w, -50.5f, y, 49.75f, y, 3, 0, e.Layer(20), owner);
        else WriteDxf12BlockLine(w, -50.5f, y, 49.75f, y, 3, 0, e.Layer(20));
    }
    if (dxf2000) WriteBlockEnd(w, owner);
    else WriteDxf12BlockEnd(w);
    // The insert takes offset and -offset / 3. For the second copy (offset 100) that gives 100 and
    // about -33.33.
    WriteHatchInsert(w, dxf2000, name, offset, -offset / 3, e.Layer(20));
}

// Each of three copies draws the small plan and a hatch block. In DXF 2000 it also adds a
// dimension, so both spools get several records per copy in either dialect.
void DrawPlanWithBlocks(DxfExport& e) {
    for (int copy = 0; copy < 3; ++copy) {
        DrawSmallPlan(e);
        DrawHatch(e, 100.0f * static_cast<float>(copy));
        // R12 gets no dimension, because WriteDxf2000Dimension is only called for the 2000
        // dialect.
        if (e.options.DxfR12 != 0) continue;
        Dxf2000Dimension d;
        d.TextHeight = 20;
        // X2 and MX2 differ per copy (250.5, 251.5, 252.5), so a drain that lost or repeated a
        // record would change the text.
        d.X2 = 250.5f + static_cast<float>(copy);
        d.MY1 = d.MY2 = -50;
        d.MX2 = d.X2;
        d.StyleName = "SC50";
        WriteDxf2000Dimension(e.writer, e.options, e.drawing, d);
    }
}

}  // namespace

// For each dialect, the expected text comes from an export whose spools stay in memory. The same
// drawing is then made with both spools attached to scratch files, draining at three sizes.
TEST(DrainedSpools, GiveTheFileOfSpoolsKeptInMemoryInBothDialects) {
    ScratchFolder folder("dxf-drained");
    const std::string target = folder / "PIANTA.DXF";
    // The value 0 is the DXF 2000 dialect and 1 is R12.
    for (int32_t r12 : {0, 1}) {
        DxfExport inMemory;
        inMemory.options.DxfR12 = r12;
        DrawPlanWithBlocks(inMemory);
        const std::string expected = DxfFileText(inMemory.writer, inMemory.drawing, inMemory.options);

        // A drain after every line, after a few records, and one too large to come.
        for (size_t drainBytes : {size_t{1}, size_t{700}, size_t{1} << 30}) {
            SCOPED_TRACE("R12 " + std::to_string(r12) + ", drains at " + std::to_string(drainBytes));
            // Both spools are given the drawing's own path and the same drain size.
            DxfSpoolFile entities(target, drainBytes), blocks(target, drainBytes);
            DxfExport drained;
            drained.options.DxfR12 = r12;
            AttachDxfSpoolFiles(drained.writer, entities, blocks);
            DrawPlanWithBlocks(drained);
            // After drawing, the in-memory entity buffer must not exceed the drain size by more
            // than 256 bytes.
            EXPECT_LE(drained.writer.EntitySpool.size(), drainBytes + 256);
            // With a drain size of 1, each append drains, so nothing may stay in memory.
            if (drainBytes == 1) {
                EXPECT_TRUE(drained.writer.EntitySpool.empty());
            }

            // The parts join the main text with what each spool file holds. Both the joined string
            // and the bytes WriteTo puts on disk must match the in-memory export.
            const DxfFileParts parts = DxfFileFor(drained.writer, drained.drawing, drained.options);
            EXPECT_EQ(parts.Joined(), expected);
            {
                // The inner scope closes the descriptor before the file is read back.
                const FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
                FileOut out(file.get(), SystemCalls());
                std::error_code error;
                EXPECT_TRUE(parts.WriteTo(out, error) && out.Flush(error)) << error.message();
            }
            EXPECT_EQ(ReadBytes(target), expected);
        }
        // The spool objects are destroyed at the end of each drain loop, so only the written
        // drawing may remain in the folder.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"PIANTA.DXF"}) << "no spool file is left";
    }
}
