/*
 * Keeps a file as a list of parts in order. Each part is either a text owned here, or a pointer to
 * a spool string together with the optional file that spool drained into. The writers append to
 * the last text part, and Spool adds a reference part. WriteTo and Joined then emit, for each
 * part, its file's bytes followed by its string.
 */
#include "dxf/file/DxfFileParts.h"

#include <string_view>

std::string& DxfFileParts::Text() {
    // A fresh text part is opened after a spool part because WriteTo and Joined ignore the Text of
    // a part whose Spool is set.
    if (parts_.empty() || parts_.back().Spool) parts_.push_back({});
    return parts_.back().Text;
}

void DxfFileParts::Spool(const std::string& spool, const DxfSpoolFile* file) {
    parts_.push_back({{}, &spool, file});
    // An empty spool string leaves the decision to the file, and no file counts as ending a line;
    // otherwise the string must end in CR LF.
    const bool endsLine = spool.empty() ? !file || file->EndsLine() : spool.ends_with("\r\n");
    if (!endsLine) Text() += "\r\n";
}

void DxfFileParts::Prepend(std::string text) { parts_.insert(parts_.begin(), Part{std::move(text)}); }

bool DxfFileParts::WriteTo(FileOut& out, std::error_code& error) const {
    for (const Part& p : parts_) {
        if (p.File && !p.File->CopyTo(out, error)) return false;
        if (!out.Write(p.Spool ? *p.Spool : p.Text, error)) return false;
    }
    return true;
}

std::string DxfFileParts::Joined() const {
    size_t size = 0;
    for (const Part& p : parts_) size += (p.File ? p.File->Size() : 0) + (p.Spool ? *p.Spool : p.Text).size();
    std::string text;
    text.reserve(size);
    for (const Part& p : parts_) {
        std::error_code error;
        if (p.File && !p.File->AppendTo(text, error)) throw std::system_error(error);
        text += p.Spool ? *p.Spool : p.Text;
    }
    return text;
}
