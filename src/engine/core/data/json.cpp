/*
 * Reads JSON text into a tree of `Json` values, writes such a tree back as text, and implements
 * the checked access to the values. Reading is a recursive descent over one cursor: the first
 * character of a value picks its reader, and containers call back for their contents one level
 * deeper. Writing mirrors this, with the value and container writers calling each other. Problems
 * are thrown as `JsonError`; the reader derives line and column from the cursor, so code that
 * blames an earlier place moves the cursor back before failing. The typed accessors check the kind
 * first, and a null value turns into a list or an object when something is first put in it.
 */
#include "engine/core/data/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

namespace engine {
namespace {

// Bounds the recursion of the reader, which would otherwise let deeply nested text use up the
// stack. The outermost container has depth 1, so 256 open at once pass and one more throws.
constexpr size_t kDeepestJson = 256;

const char* KindName(Json::Kind kind) {
    // Indexed by the numeric value of the kind, so this order must match that of `Json::Kind`.
    constexpr const char* kNames[] = {"null",   "true or false", "a whole number", "a number",
                                      "a text", "a list",        "an object"};
    return kNames[static_cast<int>(kind)];
}

/// Reads JSON text straight into Json values, in one pass over the text. The members and items of the open containers
/// wait in two lists shared by all of them, and each container takes its own when it closes, in a list of just their
/// number: a list that grew member by member moved and reallocated its members at each doubling. Comments of either
/// kind count as white space.
class JsonReader {
public:
    // Keeps pointers into the text, which must outlive the reader. It needs no NUL at its end, as
    // reads are held against `_end`.
    explicit JsonReader(std::string_view text)
        : _begin(text.data()), _at(text.data()), _end(text.data() + text.size()) {}

    Json ReadDocument() {
        SkipByteOrderMark();
        SkipSpace();
        Json root = ReadValue(0);
        SkipSpace();
        // A NUL ends the text, as it always has: whatever follows it is not read.
        if (Peek() != '\0') {
            Fail("more text after the value");
        }
        return root;
    }

private:
    bool AtEnd() const { return _at == _end; }
    // A NUL stands for the end, which lets callers compare the next character without a bounds
    // check. Where the two must be told apart, `AtEnd` is asked.
    char Peek() const { return AtEnd() ? '\0' : *_at; }

    void SkipByteOrderMark() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_at, _end).starts_with(kByteOrderMark)) {
            _at += kByteOrderMark.size();
        }
    }

    // Loops because spaces and comments may alternate. `SkipComment` either moves the cursor on or
    // throws, so the loop comes to an end.
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = *_at;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++_at;
            } else if (c == '/') {
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        // Remembered so that a failure points at the opening slash.
        const char* start = _at++;
        if (Peek() == '/') {
            // A line comment also ends at a NUL, which goes with it.
            for (++_at; !AtEnd() && *_at != '\n' && *_at != '\r'; ++_at) {
                if (*_at == '\0') {
                    ++_at;
                    return;
                }
            }
            // The line break is left for `SkipSpace`, which takes it as white space.
            return;
        }
        if (Peek() != '*') {
            _at = start;
            Fail("a comment must start with // or /*");
        }
        // Starts past the opening star, so that this star cannot also close the comment. Asking
        // for two bytes keeps the look at `_at[1]` inside the text.
        for (++_at; _end - _at >= 2 && *_at != '\0'; ++_at) {
            if (_at[0] == '*' && _at[1] == '/') {
                _at += 2;
                return;
            }
        }
        _at = start;
        Fail("a comment that starts with /* is never closed");
    }

    // The caller has skipped white space already; a space here would count as an error. `depth` is
    // the number of containers around this value, so it grows for containers and not for plain
    // values.
    Json ReadValue(size_t depth) {
        switch (Peek()) {
            case '{':
                return ReadObject(depth + 1);
            case '[':
                return ReadArray(depth + 1);
            case '"':
                return Json(ReadString());
            case 't':
                ReadWord("true");
                return Json(true);
            case 'f':
                ReadWord("false");
                return Json(false);
            case 'n':
                ReadWord("null");
                return Json();
            default:
                if (Peek() == '-' || IsDigit(Peek())) {
                    return ReadNumber();
                }
                Fail(AtEnd() ? "the text ends where a value should be" : "expected a value");
        }
    }

    Json ReadObject(size_t depth) {
        CheckDepth(depth);
        ++_at;
        // Marks where this object's own members begin in the shared list. In {"a":1,"b":{"c":2}}
        // the outer object has 0 and the inner one 1; the inner takes "c" out at its end, and "b"
        // is then added right behind "a". An index is kept because growth of the list would
        // invalidate an iterator.
        const size_t first = _members.size();
        SkipSpace();
        if (Peek() == '}') {
            ++_at;
            return Json::Object();
        }
        while (true) {
            // After a comma the loop comes back here, so a closing brace straight after a comma is
            // refused.
            if (Peek() != '"') {
                Fail("expected the name of a member");
            }
            std::string key = ReadString();
            // Compares with this object's members alone: the same name in an enclosing object is
            // no duplicate. The iterator is made anew in each round, as adding a member may move
            // the list.
            const auto own = _members.begin() + static_cast<std::ptrdiff_t>(first);
            if (std::ranges::find(own, _members.end(), key, &Json::Member::key) != _members.end()) {
                throw JsonError(fmt::format("\"{}\" is written twice", key));
            }
            SkipSpace();
            if (Peek() != ':') {
                Fail("expected ':' after the name of a member");
            }
            ++_at;
            SkipSpace();
            // A value that is a container has taken its own members out of the waiting list again by now.
            Json value = ReadValue(depth);
            _members.push_back({std::move(key), std::move(value)});
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
                SkipSpace();
                continue;
            }
            if (Peek() == '}') {
                ++_at;
                Json finished = Json::Object();
                // `Members` throws for other kinds, so the value must be made an object before its
                // list is filled.
                finished.Members() = TakeFrom(_members, first);
                return finished;
            }
            Fail("expected ',' or '}'");
        }
    }

    Json ReadArray(size_t depth) {
        CheckDepth(depth);
        ++_at;
        // Works as in `ReadObject`, on the list of items: for [1,[2,3]] the inner list starts at 1
        // and takes 2 and 3, leaving the 1 to the outer list.
        const size_t first = _items.size();
        SkipSpace();
        if (Peek() == ']') {
            ++_at;
            return Json::Array();
        }
        while (true) {
            // After a comma a value is required, so "[1,]" fails on its closing bracket.
            Json item = ReadValue(depth);
            _items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
                SkipSpace();
                continue;
            }
            if (Peek() == ']') {
                ++_at;
                Json finished = Json::Array();
                finished.Items() = TakeFrom(_items, first);
                return finished;
            }
            Fail("expected ',' or ']'");
        }
    }

    void CheckDepth(size_t depth) const {
        if (depth > kDeepestJson) {
            throw JsonError("nested too deeply");
        }
    }

    void ReadWord(std::string_view word) {
        // Tests a prefix and not what follows it: in "[truex]" the word is read, and the list then
        // fails on the x.
        if (!std::string_view(_at, _end).starts_with(word)) {
            Fail("expected a value");
        }
        _at += word.size();
    }

    // Independent of the locale, and works for a negative `char`, which the C library's test does
    // not allow.
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Leaves `_at` alone and returns the new place; a result equal to the argument tells the
    // caller that there was no digit.
    const char* SkipDigits(const char* at) const {
        while (at != _end && IsDigit(*at)) {
            ++at;
        }
        return at;
    }

    /// A whole number that fits in 64 bits stays whole; any other number is read as the nearest double.
    Json ReadNumber() {
        const char* start = _at;
        // The form is checked by hand before converting, because `from_chars` is laxer than JSON
        // and would accept "1." as a number. `_at` stays at the start meanwhile.
        const char* at = start;
        const bool isNegative = *at == '-';
        if (isNegative) {
            ++at;
        }
        if (at == _end || !IsDigit(*at)) {
            Fail("expected a digit");
        }
        // A leading zero stands alone: of "012" only the 0 is taken, and the caller then fails on
        // the 1.
        at = *at == '0' ? at + 1 : SkipDigits(at);
        bool isWhole = true;
        if (at != _end && *at == '.') {
            const char* fraction = at + 1;
            at = SkipDigits(fraction);
            if (at == fraction) {
                // Moves the cursor so that the error points at the place where the digit should
                // be.
                _at = at;
                Fail("expected a digit after the decimal point");
            }
            isWhole = false;
        }
        if (at != _end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != _end && (*at == '+' || *at == '-')) {
                ++at;
            }
            const char* exponent = at;
            at = SkipDigits(exponent);
            if (at == exponent) {
                _at = at;
                Fail("expected a digit in the exponent");
            }
            isWhole = false;
        }
        _at = at;
        if (isWhole) {
            if (isNegative) {
                int64_t value = 0;
                // The sign is part of the conversion, so -9223372036854775808 still fits. Anything
                // lower is out of range and falls through to the double.
                if (std::from_chars(start, at, value).ec == std::errc()) {
                    return Json(value);
                }
            } else {
                uint64_t value = 0;
                if (std::from_chars(start, at, value).ec == std::errc()) {
                    // Read unsigned to cover twice the range: 9223372036854775807 stays whole and
                    // 9223372036854775808 becomes a double. Numbers beyond 64 bits fall through to
                    // `ReadDouble`.
                    const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
                    return fits ? Json(value) : Json(static_cast<double>(value));
                }
            }
        }
        return Json(ReadDouble(start, at));
    }

    double ReadDouble(const char* start, const char* end) {
        double value = 0;
        if (std::from_chars(start, end, value).ec != std::errc()) {
            // Out of range: the C library gives the number that is kept for one too small, zero of its sign, and
            // infinity for one too large.
            static const locale_t kPlainNumbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
            // The copy gives the C function the closing NUL that the text itself need not have.
            // 1e-400 ends as zero and is kept, while 1e400 ends as infinity and is refused below.
            value = strtod_l(std::string(start, end).c_str(), nullptr, kPlainNumbers);
        }
        if (!std::isfinite(value)) {
            // The cursor is past the number by now, so it goes back for the error.
            _at = start;
            Fail(fmt::format("the number {} is out of range", std::string_view(start, end)));
        }
        return value;
    }

    std::string ReadString() {
        // The cursor is on the opening quote here, and just past the closing one on return.
        const char* start = _at++;
        SkipPlain();
        // Most texts hold nothing to decode, and are taken as they stand.
        if (Peek() == '"') {
            return std::string(start + 1, _at++);
        }
        // Something needs decoding or checking, so the text is put together in pieces. For
        // "ab\ncd" it starts as "ab", gets the line break from `ReadEscape`, and then the run
        // "cd".
        std::string text(start + 1, _at);
        while (true) {
            const char* run = _at;
            SkipPlain();
            text.append(run, _at);
            if (AtEnd()) {
                // Blames the opening quote, since the end of the text would say little about which
                // quote is unmatched.
                _at = start;
                Fail("a text is never closed");
            }
            // Unsigned, as bytes from 0x80 up may be negative in a plain `char` and would miss the
            // test for multi-byte characters.
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                ++_at;
                return text;
            }
            if (c == '\\') {
                ReadEscape(text);
            } else if (c >= 0x80) {
                ReadMultiByte(text);
            } else {
                // What gets here is below 0x20, such as a raw line break; 0x7F counts as plain in
                // the table.
                Fail("a control character in a text must be escaped");
            }
        }
    }

    void SkipPlain() {
        while (_at != _end && IsPlain(*_at)) {
            ++_at;
        }
    }

    /// Whether a byte stands for itself in a text: printable ASCII other than the quote and the backslash. Looked up
    /// in a table, as it is asked of every character of every text.
    static bool IsPlain(char c) {
        // Built at compile time. Bytes from 0x80 up stay false, which stops the plain run and
        // sends them to the UTF-8 check.
        static constexpr std::array<bool, 256> kPlain = [] {
            std::array<bool, 256> plain{};
            for (int byte = 0x20; byte < 0x80; ++byte) {
                plain[byte] = byte != '"' && byte != '\\';
            }
            return plain;
        }();
        return kPlain[static_cast<unsigned char>(c)];
    }

    void ReadEscape(std::string& text) {
        // Steps over the backslash, on which the caller left the cursor.
        ++_at;
        if (AtEnd()) {
            Fail("a text is never closed");
        }
        const char c = *_at++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                text += c;
                return;
            case 'b':
                text += '\b';
                return;
            case 'f':
                text += '\f';
                return;
            case 'n':
                text += '\n';
                return;
            case 'r':
                text += '\r';
                return;
            case 't':
                text += '\t';
                return;
            case 'u':
                AppendCodePoint(ReadCodePoint(), text);
                return;
            default:
                // Back to the unknown letter, so that the error points at it.
                --_at;
                Fail("unknown escape in a text");
        }
    }

    /// After "\u": one escaped code point, which may be written as a pair of surrogates.
    uint32_t ReadCodePoint() {
        constexpr uint32_t kFirstHigh = 0xD800;
        constexpr uint32_t kFirstLow = 0xDC00;
        constexpr uint32_t kPastLow = 0xE000;
        const uint32_t unit = ReadHexUnit();
        if (unit >= kFirstLow && unit < kPastLow) {
            Fail("a low surrogate without a high one");
        }
        // Outside the range of surrogates a unit is a whole code point by itself.
        if (unit < kFirstHigh || unit >= kFirstLow) {
            return unit;
        }
        // The length is tested before the two bytes are looked at.
        if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') {
            Fail("a high surrogate must be followed by a low one");
        }
        _at += 2;
        const uint32_t low = ReadHexUnit();
        if (low < kFirstLow || low >= kPastLow) {
            Fail("a high surrogate must be followed by a low one");
        }
        // Each half carries ten bits: for D83D and DE00 that is 0x10000 + (0x3D << 10) + 0x200,
        // which is 0x1F600.
        return 0x10000 + ((unit - kFirstHigh) << 10) + (low - kFirstLow);
    }

    uint32_t ReadHexUnit() {
        constexpr int kDigits = 4;
        // One check for all four digits, so the loop can read without testing for the end.
        if (_end - _at < kDigits) {
            Fail("\\u must be followed by four hexadecimal digits");
        }
        uint32_t unit = 0;
        for (int i = 0; i < kDigits; ++i) {
            const char c = *_at;
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                Fail("\\u must be followed by four hexadecimal digits");
            }
            // The highest digit comes first: 00e9 gives 14 * 16 + 9 = 233. The cursor moves after
            // a good digit, so a failure points at the bad one.
            unit = unit * 16 + digit;
            ++_at;
        }
        return unit;
    }

    // Encodes as UTF-8, with six bits in each byte after the first: 0xE9 becomes 0xC3 0xA9.
    // `ReadCodePoint` gives no lone surrogate and nothing above 0x10FFFF, so four bytes are
    // enough.
    static void AppendCodePoint(uint32_t code, std::string& text) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// One character of two to four bytes, which must be well-formed UTF-8: no overlong form, no surrogate, nothing
    /// beyond U+10FFFF.
    void ReadMultiByte(std::string& text) {
        const auto lead = static_cast<unsigned char>(*_at);
        int continuations = 0;
        // These bounds are for the second byte, where the irregular cases show; later bytes take
        // the full range from 0x80 to 0xBF.
        unsigned char lowest = 0x80;
        unsigned char highest = 0xBF;
        // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            // After 0xE0 a smaller second byte would be an overlong form; after 0xED a larger one
            // would be a surrogate.
            lowest = lead == 0xE0 ? 0xA0 : 0x80;
            highest = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            // After 0xF0 a smaller second byte would be overlong; after 0xF4 a larger one would
            // lie beyond U+10FFFF.
            lowest = lead == 0xF0 ? 0x90 : 0x80;
            highest = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail("a text is not valid UTF-8");
        }
        // The lead byte counts too: with two continuations, three bytes must be left.
        if (_end - _at <= continuations) {
            Fail("a text is not valid UTF-8");
        }
        for (int i = 1; i <= continuations; ++i) {
            const auto byte = static_cast<unsigned char>(_at[i]);
            if (byte < (i == 1 ? lowest : 0x80) || byte > (i == 1 ? highest : 0xBF)) {
                Fail("a text is not valid UTF-8");
            }
        }
        // Copied undecoded, since the text is kept as UTF-8.
        text.append(_at, _at + continuations + 1);
        _at += continuations + 1;
    }

    /// Where the reader stands, as a person counts: lines and columns from 1.
    [[noreturn]] void Fail(std::string_view problem) const {
        // Counted from the start at the moment of failure, so that successful reading pays nothing
        // for it. Columns count bytes: a two-byte letter moves the column on by two.
        int line = 1;
        const char* lineStart = _begin;
        for (const char* at = _begin; at != _at; ++at) {
            if (*at == '\n') {
                ++line;
                lineStart = at + 1;
            }
        }
        throw JsonError(fmt::format("parse error at line {}, column {}: {}", line, _at - lineStart + 1, problem));
    }

    /// The entries of `waiting` from `first` on, taken out of it.
    template <typename T>
    static std::vector<T> TakeFrom(std::vector<T>& waiting, size_t first) {
        const auto begin = waiting.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<T> taken(std::make_move_iterator(begin), std::make_move_iterator(waiting.end()));
        // Erases the moved-from entries but keeps the list's capacity for the next container.
        waiting.erase(begin, waiting.end());
        return taken;
    }

    const char* _begin;
    // The cursor, between `_begin` and `_end`; reading, error places and the end test all go by
    // it.
    const char* _at;
    const char* _end;
    std::vector<Json::Member> _members;
    std::vector<Json> _items;
};

// Bytes from 0x80 up are written as they are, so UTF-8 passes through unchanged.
void DumpText(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

/// JSON has no infinity or NaN, so those become the largest float and zero.
std::string FloatText(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!std::isfinite(value)) {
        value = std::isnan(value) ? 0.0 : std::copysign(kLargest, value);
    }
    // A number that came from a float is written with a float's digits: 0.1f, held as
    // 0.10000000149011612, gives 0.1. The size is tested first, because converting a double beyond
    // a float's range is undefined.
    const bool isSingle = std::abs(value) <= kLargest && static_cast<float>(value) == value;
    return isSingle ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
}

// Declared ahead because the two writers call each other.
void DumpValue(const Json& json, bool pretty, int depth, std::string& out);

void DumpContainer(const Json& json, bool pretty, int depth, std::string& out) {
    const auto isNested = [](const Json& item) { return item.Size() > 0; };
    // In pretty form, a list of plain values or empty containers stays on one line, as [1, 2, 3],
    // while [[1], [2]] is broken up. The kind is tested before `Items`, which throws for an
    // object.
    const bool breaksLines =
        pretty && json.Size() > 0 && (json.IsObject() || std::ranges::any_of(json.Items(), isNested));
    out += json.IsArray() ? '[' : '{';
    for (size_t i = 0; i < json.Size(); ++i) {
        if (i > 0) {
            // When lines break, the break itself parts the entries, and a space here would trail
            // at the end of the line.
            out += pretty && !breaksLines ? ", " : ",";
        }
        if (breaksLines) {
            // Two spaces a level: entries of the outermost container are indented by 2, and its
            // closing bracket by 0.
            out.append("\n").append(2 * (depth + 1), ' ');
        }
        if (json.IsObject()) {
            DumpText(json.Members()[i].key, out);
            out += pretty ? ": " : ":";
        }
        DumpValue(json.IsObject() ? json.Members()[i].value : json.Items()[i], pretty, depth + 1, out);
    }
    if (breaksLines) {
        out.append("\n").append(2 * depth, ' ');
    }
    out += json.IsArray() ? ']' : '}';
}

void DumpValue(const Json& json, bool pretty, int depth, std::string& out) {
    switch (json.GetKind()) {
        case Json::Kind::Null:
            out += "null";
            break;
        case Json::Kind::Bool:
            out += json.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Integer:
            out += std::to_string(json.AsInt64());
            break;
        case Json::Kind::Float:
            out += FloatText(json.AsDouble());
            break;
        case Json::Kind::String:
            DumpText(json.AsString(), out);
            break;
        case Json::Kind::Array:
        case Json::Kind::Object:
            DumpContainer(json, pretty, depth, out);
            break;
    }
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Truth is kept in `_integer` as 0 or 1; the kind tells it from a number.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(float value) : Json(static_cast<double>(value)) {}
Json::Json(double value) : _kind(Kind::Float), _float(value) {}
// Without this overload a text literal would turn into a `bool`, as that conversion is preferred
// to one through a class. The pointer must lead to a NUL-ended text.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is a value of its own before anything here changes, so a tree can be assigned one
// of its own children. The old contents go into `other` and end with it.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _float = other._float;
    _string.swap(other._string);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = items;
    return json;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json json = Object();
    // Names are taken as given, without the parser's search for duplicates; among equal ones
    // `Find` gives the first.
    json._members = members;
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    // The result owns its texts, so the source text may go once this returns.
    return JsonReader(text).ReadDocument();
}

std::string Json::Dump(bool pretty) const {
    std::string out;
    DumpValue(*this, pretty, 0, out);
    return out;
}

void Json::Expect(Kind kind) const {
    if (_kind != kind) {
        throw JsonError(fmt::format("expected {} but found {}", KindName(kind), KindName(_kind)));
    }
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    // The narrowed value is compared with the whole one: 3000000000 narrows to -1294967296,
    // differs, and throws.
    if (value != static_cast<int>(value)) {
        throw JsonError(fmt::format("{} is out of range", value));
    }
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    Expect(Kind::Integer);
    return _integer;
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double value = AsDouble();
    // Clamped because converting a finite double beyond a float's range is undefined: 1e300 gives
    // the largest float. Infinity and NaN pass as they are.
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : value);
}

double Json::AsDouble() const {
    // A whole number serves as a double too, rounded where it has more than 53 significant bits.
    // The reverse does not hold: `AsInt64` throws for a number held as a double.
    if (IsInteger()) {
        return static_cast<double>(_integer);
    }
    Expect(Kind::Float);
    return _float;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _items;
}

// The list may be changed through this reference. Adding to it can move the items, which ends
// earlier references to them.
std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return _members;
}

size_t Json::Size() const {
    // A container fills one of the two lists, so the sum is its own count; plain values give 0,
    // which the writer relies on.
    return _items.size() + _members.size();
}

const Json& Json::At(size_t index) const {
    // `Items` checks the kind, so a value that is no list throws here before the index matters.
    if (index >= Items().size()) {
        throw JsonError(fmt::format("a list of {} has no item {}", _items.size(), index));
    }
    return _items[index];
}

// Kinds other than null and a list throw in `Items`. The returned reference holds until the list
// is next changed.
Json& Json::Add(Json item) {
    if (IsNull()) {
        _kind = Kind::Array;
    }
    return Items().emplace_back(std::move(item));
}

const Json* Json::Find(std::string_view key) const {
    // Shares the search below, which changes nothing in the object.
    return const_cast<Json*>(this)->Find(key);
}

// Does not check the kind: a value that is no object has no members, and gives null. The pointer
// holds until members are added or removed.
Json* Json::Find(std::string_view key) {
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    // Unlike `Find`, tells a wrong kind from an absent member, and throws for both.
    Expect(Kind::Object);
    const Json* value = Find(key);
    if (value == nullptr) {
        throw JsonError(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

// An absent name is added with a null value, which can itself become an object: on a null value,
// ["a"]["b"] builds both levels. Adding may move the members and end references taken before.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        _kind = Kind::Object;
    }
    if (Json* value = Find(key)) {
        return *value;
    }
    // For a kind that is neither null nor an object, the search above found nothing and `Members`
    // throws here.
    Members().push_back({std::string(key), {}});
    return _members.back().value;
}

bool Json::Remove(std::string_view key) {
    return std::erase_if(_members, [key](const Member& member) { return member.key == key; }) > 0;
}

// The fallback stands in for an absent member, not for one of the wrong kind, which throws. The
// other overloads work the same way.
bool Json::Get(std::string_view key, bool fallback) const {
    return Has(key) ? At(key).AsBool() : fallback;
}

int Json::Get(std::string_view key, int fallback) const {
    return Has(key) ? At(key).AsInt() : fallback;
}

float Json::Get(std::string_view key, float fallback) const {
    // Whole numbers are accepted as well, through `AsDouble`.
    return Has(key) ? At(key).AsFloat() : fallback;
}

std::string Json::Get(std::string_view key, const char* fallback) const {
    return Has(key) ? At(key).AsString() : fallback;
}

bool Json::operator==(const Json& other) const {
    // A whole number equals a double of the same value, so 1 equals 1.0.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) {
        return AsDouble() == other.AsDouble();
    }
    // Members are compared in their order, so two objects with the same members in a different
    // order are unequal.
    return _kind == other._kind && _integer == other._integer && _float == other._float && _string == other._string &&
           _items == other._items && _members == other._members;
}

}  // namespace engine
