#include "model/files/DeckFileSignature.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "model/common/Helpers.h"
#include "model/common/NumberScan.h"
#include "model/files/FileDescriptor.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The first `count` lines of `head`, trimmed and in lower case; fewer where it holds fewer.
std::vector<std::string> FirstLines(std::string_view head, bool whole, size_t count) {
    if (head.starts_with(ByteOrderMark)) head.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines;
    while (lines.size() < count && !head.empty()) {
        size_t end = head.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            // A line cut off by the read may go on beyond it.
            if (whole) lines.push_back(AsciiLowerCase(std::string(TrimBlanksAndTabs(head))));
            break;
        }
        lines.push_back(AsciiLowerCase(std::string(TrimBlanksAndTabs(head.substr(0, end)))));
        if (head[end] == '\r' && end + 1 < head.size() && head[end + 1] == '\n') ++end;
        head.remove_prefix(end + 1);
    }
    return lines;
}

bool IsInteger(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsVersionLine(std::string_view line) {
    constexpr std::string_view Keyword = "versione";
    if (line.empty()) return true;
    return line.starts_with(Keyword) && IsInteger(TrimBlanksAndTabs(line.substr(Keyword.size())));
}

// Three numbers as the loader reads them: each ends at a blank or a comma, and one comma after it
// (blanks aside) parts it from the next; an empty item between commas is a number too.
bool HoldsThreeNumbers(std::string_view line) {
    int numbers = 0;
    while (!(line = TrimBlanksAndTabs(line)).empty()) {
        if (++numbers > 3) return false;
        if (line[0] == ',') {
            line.remove_prefix(1);
            continue;
        }
        const size_t end = std::min(line.find_first_of(" \t,"), line.size());
        const ScannedNumber number = ScanLeadingNumber(line.substr(0, end));
        if (number.Length != end) return false;
        line = TrimBlanksAndTabs(line.substr(end));
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return numbers == 3;
}

// A keyword line, as the loader reads it: in double quotes or not.
bool IsKeyword(std::string_view line, std::string_view keyword) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = TrimBlanksAndTabs(line.substr(1, line.size() - 2));
    return line == keyword;
}

}  // namespace

FirstLinesKind KindByFirstLines(std::string_view head, bool whole) {
    const std::vector<std::string> lines = FirstLines(head, whole, 3);
    if (lines.size() < 2 || !IsVersionLine(lines[0])) return FirstLinesKind::Neither;
    if (IsKeyword(lines[1], "sezioni")) return FirstLinesKind::SectionArchive;
    if (lines.size() == 3 && HoldsThreeNumbers(lines[1]) && IsKeyword(lines[2], "nodi"))
        return FirstLinesKind::DeckDataFile;
    return FirstLinesKind::Neither;
}

FirstLinesKind KindOfFileAt(const LinkEnd& end) {
    if (!end.Exists || !S_ISREG(end.Status.st_mode) || end.Status.st_nlink != 1) return FirstLinesKind::Neither;
    const FileDescriptor file(::open(end.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        status.st_dev != end.Status.st_dev || status.st_ino != end.Status.st_ino)
        return FirstLinesKind::Neither;
    std::array<char, FirstLinesBytes> head{};
    size_t got = 0;
    while (got < head.size()) {
        const ssize_t read = ::read(file.get(), head.data() + got, head.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return FirstLinesKind::Neither;
        if (read == 0) break;
        got += static_cast<size_t>(read);
    }
    const bool whole = got < head.size() || static_cast<size_t>(status.st_size) <= got;
    return KindByFirstLines(std::string_view(head.data(), got), whole);
}
