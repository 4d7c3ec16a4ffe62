/*
 * Builds a DXF 2000 file from its parts. Tables, blocks, entities, objects and the end marker are
 * written in that order into a DxfFileParts. The header and classes are then written into a string
 * of their own and put in front. The text form joins every part into one string; the save form
 * hands the parts to ReplaceWholeFiles, which streams them into the file at `path`.
 */
#include "dxf/file/Dxf2000File.h"

#include <system_error>

#include "dxf/file/DxfBlocksSection.h"
#include "dxf/file/DxfEntitiesSection.h"
#include "dxf/file/DxfFileHead.h"
#include "dxf/file/DxfObjectsSection.h"
#include "dxf/file/DxfTables.h"
#include "model/files/WholeFiles.h"

DxfFileParts Dxf2000FileParts(DxfWriterState& state, const DrawingState& drawing, const DxfOptions& options) {
    DxfFileParts file;
    WriteDxf2000Tables(state, file.Text(), drawing, options);
    WriteDxf2000Blocks(state, file);
    WriteDxfEntities(state, file);
    WriteDxf2000Objects(state, file.Text());
    WriteDxfEof(file.Text());

    // Written last, when nothing takes a handle any more.
    std::string head;
    WriteDxf2000Header(state, head);
    WriteDxf2000Classes(head);
    // Prepend puts the head before every part, so the file still opens with header and classes
    // although they were written after everything else.
    file.Prepend(std::move(head));
    return file;
}

std::string Dxf2000FileText(DxfWriterState& state, const DrawingState& drawing, const DxfOptions& options) {
    return Dxf2000FileParts(state, drawing, options).Joined();
}

bool SaveDxf2000File(const std::string& path, DxfWriterState& state, const DrawingState& drawing,
                     const DxfOptions& options, std::string& reason) {
    const DxfFileParts parts = Dxf2000FileParts(state, drawing, options);
    const WholeFileText file[] = {
        {path, {}, [&parts](FileOut& out, std::error_code& error) { return parts.WriteTo(out, error); }}};
    WholeFilesCommit commit;
    if (ReplaceWholeFiles(file, commit)) return true;
    // Only a failed commit sets `reason`; on success it is left as the caller passed it.
    reason = commit.Error.message();
    return false;
}
