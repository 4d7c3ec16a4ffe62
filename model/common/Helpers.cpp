/*
 * Turns numbers into text and text into numbers for the rest of the program, and holds small
 * string and file helpers. Numbers for files come from WriteFixed, which rounds the shortest
 * decimal text of a value digit by digit with std::to_chars, so the locale never touches them.
 * FormatNum and FixedText wrap that text in strings, and ValueAsWritten reads it back. Texts for
 * people go through WithLocaleSeparator, which swaps the point for the separator of the numeric
 * locale. Typed numbers go through CommaToDot first, so either separator is accepted.
 */
#include "model/common/Helpers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/common/ModelMessages.h"
#include "model/common/NumberScan.h"

namespace {

// The value's shortest decimal text in fixed notation, its digits rounded to `decimals` decimals,
// halves away from zero; no minus sign on a text of zeros. A double whose text takes more than 128
// characters (a huge one, or a tiny one with many digits) counts as 0.
template <class T>
char* WriteFixed(char* out, T value, int32_t decimals) {
    // NaN and infinities are written as a bare 0 with no decimals, whatever `decimals` asks for.
    if (!std::isfinite(value)) {
        *out = '0';
        return out + 1;
    }
    if (value == 0) value = 0;  // no sign for negative zero, whose text is all zeros
    // Negative decimals count as none, so -3 gives an integer text just as 0 does.
    const size_t keep = decimals > 0 ? static_cast<size_t>(decimals) : 0;
    // As a rule the text has no more decimals than are kept: it is written in place and completed
    // with zeros.
    const auto [written, ec] = std::to_chars(out, out + 128, value, std::chars_format::fixed);
    // The digits are copied here only when they must be rounded, because the rounded text is then
    // rewritten at out over the digits just produced.
    char text[128];
    const char* p = text;
    // end starts one past text[0] for the case where to_chars failed and text holds just 0.
    const char* end = text + 1;
    if (ec == std::errc()) {
        const char* point = std::find(static_cast<const char*>(out), static_cast<const char*>(written), '.');
        // fractionSize counts the digits after the point; it is 0 for an integer text such as 120.
        const size_t fractionSize = point == written ? 0 : static_cast<size_t>(written - point) - 1;
        if (fractionSize <= keep) {
            char* q = written;
            if (keep == 0) return q;
            if (point == written) *q++ = '.';
            const size_t zeros = keep - fractionSize;
            // The 16-zero store writes past the text's end, so it is used only when the padding
            // fits in 16 and the whole store stays inside FormatNumRoom. For 12.5 with 2 decimals,
            // q is 4 characters in, 16 zeros are stored and the text ends after one of them,
            // giving 12.50.
            if (zeros > 16 || static_cast<size_t>(q - out) + 16 > FormatNumRoom(decimals))
                return std::fill_n(q, zeros, '0');
            std::memcpy(q, "0000000000000000", 16);  // one fixed store rather than a loop
            return q + zeros;
        }
        // The digits move to text so that out can be overwritten from its start.
        end = std::copy(static_cast<const char*>(out), static_cast<const char*>(written), text);
    } else {
        text[0] = '0';
    }
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* point = std::find(p, end, '.');
    const char* fraction = point == end ? end : point + 1;
    const size_t fractionSize = static_cast<size_t>(end - fraction);
    const size_t kept = std::min(keep, fractionSize);
    // Only the first dropped digit decides. For 2.675 kept to 2 decimals that digit is 5, so the
    // result rounds up to 2.68, and -2.5 with 0 decimals gives -3.
    const bool roundUp = fractionSize > keep && fraction[keep] >= '5';

    // Whether the kept digits are all nines (a carry then adds a digit) or all zeros (no sign).
    const auto all = [&](char digit) {
        return std::all_of(p, point, [digit](char c) { return c == digit; }) &&
               std::all_of(fraction, fraction + kept, [digit](char c) { return c == digit; });
    };
    const bool carry = roundUp && all('9');
    // A value that rounds to zero loses its sign: -0.004 with 2 decimals keeps 0 and 00, does not
    // round up, and is written 0.00.
    if (negative && (roundUp || !all('0'))) *out++ = '-';
    if (carry) *out++ = '1';  // the nines below all turn to zeros
    char* const first = out;
    out = std::copy(p, point, out);
    if (keep > 0) {
        *out++ = '.';
        out = std::copy(fraction, fraction + kept, out);
        out = std::fill_n(out, keep - kept, '0');
    }
    // The carry runs back from the last written digit toward first, skipping the point. For 9.96
    // with 1 decimal the leading 1 is written first, then 9.9 turns to 0.0, giving 10.0.
    if (roundUp) {
        char* digit = out;
        while (digit != first) {
            if (*--digit == '.') continue;
            if (*digit != '9') {
                ++*digit;
                break;
            }
            *digit = '0';
        }
    }
    return out;
}

}  // namespace

char* FormatNumTo(char* out, double value, int32_t decimals) { return WriteFixed(out, value, decimals); }

// The float reaches to_chars as a float, so its shortest float text is rounded, not the longer
// text of its double value.
char* FormatNumTo(char* out, float value, int32_t decimals) { return WriteFixed(out, value, decimals); }

namespace {

template <class T>
std::string FixedText(T value, int32_t decimals) {
    // The string takes the full room because WriteFixed may store zeros past the text's end; the
    // resize then cuts it at the returned end.
    std::string text(FormatNumRoom(decimals), '\0');
    text.resize(static_cast<size_t>(FormatNumTo(text.data(), value, decimals) - text.data()));
    return text;
}

}  // namespace

std::string FormatNum(double value, int32_t decimals) { return FixedText(value, decimals); }

std::string FormatNum(float value, int32_t decimals) { return FixedText(value, decimals); }

// Every int is exact in a double, whose text then has no decimals of its own.
std::string FormatNum(int value, int32_t decimals) { return FixedText(static_cast<double>(value), decimals); }

std::string LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    // A missing or empty separator falls back to a point; otherwise the separator is returned
    // whole, even if it is longer than one character.
    if (conventions == nullptr || conventions->decimal_point == nullptr || *conventions->decimal_point == '\0')
        return ".";
    return conventions->decimal_point;
}

namespace {

std::string WithLocaleSeparator(std::string text) {
    // Only the first point is replaced; the number texts given here hold at most one.
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, LocaleDecimalSeparator());
    return text;
}

}  // namespace

std::string FormatForReading(float value) {
    char buffer[32];
    // This keeps 7 significant digits in general form, with E for the exponent, so 1e10f reads
    // 1E+10.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text = ec == std::errc() ? std::string(buffer, end) : "0";
    if (text == "-0") return "0";
    for (char& c : text)
        if (c == 'e') c = 'E';
    return WithLocaleSeparator(text);
}

std::string FormatFixedForReading(float value, int32_t decimals) {
    return WithLocaleSeparator(FormatNum(value, decimals));
}

double ValueAsWritten(float value, int32_t decimals) {
    // The text is parsed back, so a caller can compare a value with what a file will hold: 0.125f
    // with 2 decimals is read back from 0.13.
    return ScanLeadingNumber(FormatNum(value, decimals)).Value;
}

std::string FormatInt6(int32_t n) {
    std::string text = std::to_string(n);
    // A minus sign counts within the six, so -42 gets three blanks.
    if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
    return text;
}

double RoundHalfEven(double value, int decimals) {
    if (decimals == 0) return std::nearbyint(value);  // the common case, without a power of ten
    // Negative decimals round to tens: RoundHalfEven(25, -1) scales 25 to 2.5, which goes to 2,
    // giving 20.
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;  // default rounding mode: to nearest, ties to even
}

std::string FormatRounded(float x, int16_t n) {
    float rounded = static_cast<float>(RoundHalfEven(x, n));
    // A result that is not finite is written as 0.
    if (!std::isfinite(rounded)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 7);
    std::string text = ec == std::errc() ? std::string(buffer, end) : "0";
    // Trailing zeros and a bare point are cut only from a plain decimal text; a text with an
    // exponent keeps its digits.
    if (text.find('e') == std::string::npos && text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    // The leading zero goes, so 0.5 gives .5 and -0.25 gives -.25.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string CommaToDot(const std::string& s) {
    std::string result = s;
    // Only the first comma changes: 1,234,5 becomes 1.234,5.
    if (auto comma = result.find(','); comma != std::string::npos) result[comma] = '.';
    return result;
}

float TextToSingle(const std::string& s) {
    const double value = LeadingNumberValue(CommaToDot(s));
    // Values beyond the float range become 0 rather than infinity, so 1e39 gives 0.
    if (std::fabs(value) > 3.4e38) return 0.0f;
    return static_cast<float>(value);
}

int32_t WholeNumberFromText(const std::string& s) {
    // The value passes through a float first, so it has a float's precision. Halves go to the even
    // neighbour (2.5 gives 2, 3.5 gives 4), and the clamp holds the result within the 32-bit
    // range.
    const double value = std::nearbyint(static_cast<double>(TextToSingle(s)));
    return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

float RoundToFive(float x) {
    float y = static_cast<float>(RoundHalfEven(x, 2) / 10.0);
    double q = std::floor(y);
    float hundredY = 100.0f * y;
    // k is the value's distance into its block of ten, in tenths. For 123, y is 12.3, q is 12 and
    // k is 30, so the step is 0.5 and the result 125; 122.5 gives k 25 and 120, and 127.6 gives k
    // 76 and 130.
    double k = std::nearbyint(static_cast<double>(hundredY) - 100.0 * q);
    double step = k <= 25 ? 0.0 : (k <= 75 ? 0.5 : 1.0);
    return static_cast<float>((q + step) * 10.0);
}

std::string GetWarningTitle(const LanguageFlags& languages) {
    return UiText(ModelMessages::WarningTitle, languages);
}

bool FileExists(const std::string& path) {
    // An empty path is false without a file system call, and the error_code overload turns a
    // failed check into false instead of an exception.
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string& StripQuotes(std::string& s) {
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    // The trailing quote goes only if the first quote left is the last character: "a" becomes a,
    // while "a"b" loses only its first quote and becomes a"b".
    if (!s.empty() && s.find('"') == s.size() - 1) s.pop_back();
    return s;
}

std::string AsciiUpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string AsciiLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

namespace {

std::string_view TrimmedOf(std::string_view text, std::string_view trimmed) {
    const size_t first = text.find_first_not_of(trimmed);
    // An empty text, or one made only of trimmed characters, gives an empty view. The result views
    // the caller's text, so it lives only as long as that text does.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(trimmed) - first + 1);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) { return TrimmedOf(text, " "); }

std::string_view TrimBlanksAndTabs(std::string_view text) { return TrimmedOf(text, " \t"); }
