/*
 * Turns the text of an enumeration's declaration into names and values at run time, and answers
 * look-ups by value and by name. A recursive-descent parser eats the text from the front and fills
 * the member list; the constructor then derives two things from that list, the sorted distinct
 * values and an index sorted by name. The look-ups read these and change nothing, so the index
 * holds as long as the members stay as they were built. Text that the parser cannot read makes the
 * constructor throw.
 */
#include "engine/core/data/enum.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Characters go through `unsigned char`, since `tolower` is undefined for negative values. Texts
// of different length are unequal either way.
bool SameMemberName(std::string_view a, std::string_view b, bool ignoreCase) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return ignoreCase ? std::ranges::equal(a, b, {}, lower, lower) : a == b;
}

/// Works out the members of a declaration, as the compiler did.
class DeclarationParser {
public:
    // Keeps a view of the text and a reference to the caller's list. Members are added as they are
    // read, which lets later ones refer to them.
    DeclarationParser(std::string_view text, std::vector<EnumInfo::Member>& members) : _text(text), _members(members) {}

    // "A, B = 4, C" gives 0, 4 and 5. An empty word ends the loop, so a comma after the last
    // member is accepted; text left over after that is an error.
    void ParseMembers() {
        int64_t next = 0;
        for (std::string name = TakeWord(); !name.empty(); name = TakeWord()) {
            const int64_t value = Take("=") ? ParseOr() : next;
            _members.push_back({std::move(name), value});
            next = value + 1;
            if (!Take(",")) {
                break;
            }
        }
        if (!_text.empty()) {
            Fail();
        }
    }

private:
    // The loosest operator comes first and each level calls the next tighter one, as in C++: "1 |
    // 2 << 1" is 1 | 4, which is 5.
    int64_t ParseOr() {
        int64_t value = ParseAnd();
        while (Take("|")) {
            value |= ParseAnd();
        }
        return value;
    }

    int64_t ParseAnd() {
        int64_t value = ParseShift();
        while (Take("&")) {
            value &= ParseShift();
        }
        return value;
    }

    int64_t ParseShift() {
        const int64_t value = ParseSum();
        // The result is cut to 32 bits, the width of the `int` that the declaring macros use: 1 <<
        // 31 becomes -2147483648, not 2147483648.
        return Take("<<") ? static_cast<int32_t>(value << ParseSum()) : value;
    }

    // Works from left to right, so "5 - 2 + 1" is 4.
    int64_t ParseSum() {
        int64_t value = ParseOperand();
        while (true) {
            if (Take("+")) {
                value += ParseOperand();
            } else if (Take("-")) {
                value -= ParseOperand();
            } else {
                return value;
            }
        }
    }

    // A sign applies to the next operand alone, so "-1 + 2" is 1. Brackets start again at the
    // loosest operator.
    int64_t ParseOperand() {
        if (Take("-")) {
            return -ParseOperand();
        }
        if (Take("~")) {
            return ~ParseOperand();
        }
        if (Take("(")) {
            const int64_t value = ParseOr();
            Take(")");
            return value;
        }
        const std::string word = TakeWord();
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
            // Base 0 lets `stoll` tell hexadecimal and octal by their prefix, but binary is
            // handled apart: "0b101" is cut to "101" and read as 5.
            return word.starts_with("0b") ? std::stoll(word.substr(2), nullptr, 2) : std::stoll(word, nullptr, 0);
        }
        // Finds members already read. An empty word, where an operand is absent, matches none and
        // fails here too.
        const auto member = std::ranges::find(_members, word, &EnumInfo::Member::name);
        if (member == _members.end()) {
            Fail();
        }
        return member->value;
    }

    // With nothing but spaces left the search gives `npos`, which `min` turns into the whole
    // length.
    void SkipSpaces() { _text.remove_prefix(std::min(_text.find_first_not_of(' '), _text.size())); }

    bool Take(std::string_view token) {
        SkipSpaces();
        const bool matches = _text.starts_with(token);
        _text.remove_prefix(matches ? token.size() : 0);
        return matches;
    }

    // Gives an empty word, and takes nothing but spaces, when the next character cannot be part of
    // a name or number.
    std::string TakeWord() {
        SkipSpaces();
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
        std::string word(_text.begin(), std::ranges::find_if_not(_text, isLetter));
        _text.remove_prefix(word.size());
        return word;
    }

    [[noreturn]] void Fail() const {
        throw std::logic_error(fmt::format("An enumeration's declaration cannot be read before \"{}\"", _text));
    }

    std::string_view _text;
    std::vector<EnumInfo::Member>& _members;
};

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration, bool isFlags) : _name(name), _isFlags(isFlags) {
    DeclarationParser(declaration, _members).ParseMembers();
    for (const Member& member : _members) {
        _values.push_back(member.value);
    }
    // `unique` drops neighbours only, hence the sort first: 2, 0, 2 becomes 0, 2.
    std::ranges::sort(_values);
    _values.erase(std::unique(_values.begin(), _values.end()), _values.end());
    // Places rather than pointers, so that a copied `EnumInfo` has an index into its own members.
    _byName.resize(_members.size());
    std::iota(_byName.begin(), _byName.end(), std::size_t{0});
    std::ranges::stable_sort(_byName, {},
                             [this](std::size_t place) -> const std::string& { return _members[place].name; });
}

bool EnumInfo::IsDefined(int64_t value) const {
    if (!_isFlags) {
        return std::ranges::binary_search(_values, value);
    }
    // With flags 1, 2 and 4, the value 5 is cleared to 0 and is defined, while 8 stays and is not.
    // Zero is defined for flags even without a member for it.
    for (const int64_t bits : _values) {
        value &= ~bits;
    }
    return value == 0;
}

std::string EnumInfo::NameOf(int64_t value) const {
    // An exact match goes first, so a named combination is given by its own name rather than in
    // parts.
    if (const auto exact = std::ranges::find(_members, value, &Member::value); exact != _members.end()) {
        return exact->name;
    }
    std::string names;
    int64_t rest = value;
    for (const Member& member : _members) {
        // Zero is left out because its test would hold for every value. With A = 1, B = 2 and C =
        // 4, 5 gives "A, C"; 9 leaves 8 over and gives "9".
        if (_isFlags && member.value != 0 && (rest & member.value) == member.value) {
            names += names.empty() ? member.name : ", " + member.name;
            rest &= ~member.value;
        }
    }
    return rest == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    // Splits at the first separator and recurses on the rest, and one unknown part spoils the
    // whole. Without flags the separator stays in the text, which then matches no name.
    if (const size_t split = text.find_first_of(",|"); _isFlags && split != std::string_view::npos) {
        const std::optional<int64_t> first = Parse(text.substr(0, split), ignoreCase);
        const std::optional<int64_t> rest = Parse(text.substr(split + 1), ignoreCase);
        return first && rest ? std::optional(*first | *rest) : std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For an empty text `npos + 1` wraps to 0, so it stays empty.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // The index is ordered by exact spelling, so a binary search works here alone; ignoring case
    // takes the scan below, where the first declared match wins.
    if (!ignoreCase) {
        // The first declared of the members with that name.
        const auto found = std::ranges::lower_bound(
            _byName, text, {}, [this](std::size_t place) { return std::string_view(_members[place].name); });
        return found != _byName.end() && _members[*found].name == text ? std::optional(_members[*found].value)
                                                                       : std::nullopt;
    }
    for (const Member& member : _members) {
        if (SameMemberName(member.name, text, ignoreCase)) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
