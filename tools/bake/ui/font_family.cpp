/*
 * Rewrites a font's name table under a new family name and reassembles the file around it.
 * WithFamilyName splits the file into tables and hands the name table to RenamedTable, which
 * parses the records, derives the new texts and serialises them again. As the new table may differ
 * in length, the directory with its offsets and checksums is built afresh, and the adjustment in
 * the head table is filled in last because it depends on all the other bytes.
 */
#include "bake/ui/font_family.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {
namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kTableRecordBytes = 16;
constexpr std::size_t kNameHeaderBytes = 6;
constexpr std::size_t kNameRecordBytes = 12;
/// Where the head table keeps the sum that makes the whole file's sum a fixed number.
constexpr std::size_t kHeadAdjustmentAt = 8;
constexpr std::uint32_t kWholeFileSum = 0xB1B0AFBA;

// Ids of the name records that the renaming acts on or looks up; records with other ids are copied
// through.
enum NameId : std::uint16_t {
    kFamily = 1,
    kStyle = 2,
    kUnique = 3,
    kFullName = 4,
    kPostScript = 6,
    kTrademark = 7,
    kTypographicFamily = 16,
    kWwsFamily = 21,
};

/// Platforms whose names are UTF-16, big-endian; the others' are one byte a character.
bool IsWide(std::uint16_t platform) {
    return platform == 0 || platform == 3;
}

// Reads a big-endian number of at most four bytes. It throws instead of reading past the end, so
// callers can read fixed fields without a bounds check of their own.
std::uint32_t Read(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
    if (at + width > bytes.size()) {
        throw std::runtime_error("A font ends inside one of its tables.");
    }
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < width; ++index) {
        value = value << 8 | bytes[at + index];
    }
    return value;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(Read(bytes, at, 2));
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return Read(bytes, at, 4);
}

void Append16(engine::Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void Append32(engine::Bytes& out, std::uint32_t value) {
    Append16(out, value >> 16);
    Append16(out, value);
}

// Overwrites four bytes in place without a check, so the caller must know that they exist.
void Write32(engine::Bytes& out, std::size_t at, std::uint32_t value) {
    for (std::size_t index = 0; index < 4; ++index) {
        out[at + index] = static_cast<std::uint8_t>(value >> (24 - 8 * index));
    }
}

/// The sum of a table's big-endian words, its last one padded with zeros.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            word = word << 8 | (at + index < bytes.size() ? bytes[at + index] : 0);
        }
        // Unsigned overflow is intended here: table sums are defined modulo 2^32.
        sum += word;
    }
    return sum;
}

struct Table {
    std::array<std::uint8_t, 4> tag{};
    engine::Bytes bytes;

    // Both ranges have an end, so a name that is not exactly four characters long does not match.
    bool Is(std::string_view name) const { return std::equal(tag.begin(), tag.end(), name.begin(), name.end()); }
};

// One entry of the name table, its text still encoded for its platform. Length and offset are not
// kept, because RenamedTable works them out anew.
struct NameRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint16_t language = 0;
    std::uint16_t id = 0;
    engine::Bytes text;

    // Platform, encoding and language together mark one set of names, so a record takes its style
    // from its own set and not from a translation.
    bool SharesLanguageWith(const NameRecord& other) const {
        return platform == other.platform && encoding == other.encoding && language == other.language;
    }
};

// Takes ASCII only, so that Encoded can write the style back without a conversion table. A style
// name with an accented letter throws.
std::string Decoded(const NameRecord& record) {
    std::string text;
    const std::size_t width = IsWide(record.platform) ? 2 : 1;
    for (std::size_t at = 0; at + width <= record.text.size(); at += width) {
        const std::uint32_t character = width == 2 ? Read16(record.text, at) : record.text[at];
        if (character >= 0x80) {
            throw std::runtime_error("A font's style is not named in plain letters.");
        }
        text.push_back(static_cast<char>(character));
    }
    return text;
}

// Widens by putting a zero byte before each character, so "B" becomes 00 42 on a wide platform.
// That holds for ASCII alone, so the family name must be plain ASCII too.
engine::Bytes Encoded(std::string_view text, std::uint16_t platform) {
    engine::Bytes bytes;
    for (const char character : text) {
        if (IsWide(platform)) {
            bytes.push_back(0);
        }
        bytes.push_back(static_cast<std::uint8_t>(character));
    }
    return bytes;
}

std::vector<NameRecord> NameRecords(std::span<const std::uint8_t> table) {
    if (Read16(table, 0) != 0) {
        throw std::runtime_error("A font's name table has a format that the baker does not write.");
    }
    const std::size_t count = Read16(table, 2);
    // Where the string storage begins, counted from the table's start; the offset in each record
    // counts from here.
    const std::size_t strings = Read16(table, 4);
    std::vector<NameRecord> records;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t at = kNameHeaderBytes + index * kNameRecordBytes;
        NameRecord record{Read16(table, at), Read16(table, at + 2), Read16(table, at + 4), Read16(table, at + 6), {}};
        const std::size_t length = Read16(table, at + 8);
        const std::size_t offset = strings + Read16(table, at + 10);
        if (offset + length > table.size()) {
            throw std::runtime_error("A font's name reaches beyond its table.");
        }
        record.text.assign(table.begin() + static_cast<std::ptrdiff_t>(offset),
                           table.begin() + static_cast<std::ptrdiff_t>(offset + length));
        records.push_back(std::move(record));
    }
    return records;
}

/// What a record that names the family says under the new one; nothing for a record that stays as it is.
std::optional<std::string> Renamed(const NameRecord& record, const std::vector<NameRecord>& records,
                                   const std::string& family) {
    // Looked up on demand, so a set of names without a style throws just when a full, unique or
    // PostScript name needs it.
    const auto styleOf = [&] {
        const auto style = std::find_if(records.begin(), records.end(), [&](const NameRecord& other) {
            return other.id == kStyle && other.SharesLanguageWith(record);
        });
        if (style == records.end()) {
            throw std::runtime_error("A font names its family but not its style.");
        }
        return Decoded(*style);
    };
    const auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    switch (record.id) {
        case kFamily:
        case kTypographicFamily:
        case kWwsFamily:
            return family;
        case kFullName:
            // The regular face bears the bare family name, "Zarvo Sans", while the bold one
            // becomes "Zarvo Sans Bold". The unique and PostScript names below keep the style even
            // for Regular.
            return styleOf() == "Regular" ? family : family + " " + styleOf();
        case kUnique:
            return family + " " + styleOf();
        case kPostScript:
            // PostScript names may hold no spaces: "Zarvo Sans" with "Bold Italic" gives
            // "ZarvoSans-BoldItalic".
            return withoutSpaces(family) + "-" + withoutSpaces(styleOf());
        default:
            return std::nullopt;
    }
}

engine::Bytes RenamedTable(std::span<const std::uint8_t> table, const std::string& family) {
    const std::vector<NameRecord> records = NameRecords(table);
    std::vector<NameRecord> kept;
    for (const NameRecord& record : records) {
        if (record.id == kTrademark) {
            continue;
        }
        kept.push_back(record);
        // The style is searched in the full list and not in `kept`, since its record may come
        // later in the table than the one being renamed.
        if (const std::optional<std::string> renamed = Renamed(record, records, family)) {
            kept.back().text = Encoded(*renamed, record.platform);
        }
    }

    engine::Bytes out;
    engine::Bytes strings;
    Append16(out, 0);
    Append16(out, static_cast<std::uint32_t>(kept.size()));
    // The strings follow the last record: with 10 records kept they begin at 6 + 10 * 12 = 126.
    Append16(out, static_cast<std::uint32_t>(kNameHeaderBytes + kept.size() * kNameRecordBytes));
    for (const NameRecord& record : kept) {
        // Lengths and offsets are 16-bit fields; a larger storage would wrap them and point
        // records at the wrong text.
        if (strings.size() + record.text.size() > 0xFFFF) {
            throw std::runtime_error("A font's names no longer fit in its name table.");
        }
        for (const std::uint16_t field : {record.platform, record.encoding, record.language, record.id}) {
            Append16(out, field);
        }
        Append16(out, static_cast<std::uint32_t>(record.text.size()));
        // Taken before the text is appended, so it is the position of the text's first byte.
        // Records go out in the order they came in, which keeps the sorting that the format asks
        // for.
        Append16(out, static_cast<std::uint32_t>(strings.size()));
        strings.insert(strings.end(), record.text.begin(), record.text.end());
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

}  // namespace

engine::Bytes WithFamilyName(std::span<const std::uint8_t> font, std::string_view family) {
    const std::size_t count = Read16(font, 4);
    if (font.size() < kHeaderBytes + count * kTableRecordBytes) {
        throw std::runtime_error("A font ends inside its list of tables.");
    }
    std::vector<Table> tables;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t at = kHeaderBytes + index * kTableRecordBytes;
        Table table;
        std::copy_n(font.begin() + static_cast<std::ptrdiff_t>(at), 4, table.tag.begin());
        // A directory record holds tag, checksum, offset and length, four bytes each. The old
        // checksum at + 4 is passed over because all sums are computed again.
        const std::size_t offset = Read32(font, at + 8);
        const std::size_t length = Read32(font, at + 12);
        // Subtracting, once the offset is known to be in range, avoids a sum of offset and length
        // that could overflow.
        if (offset > font.size() || length > font.size() - offset) {
            throw std::runtime_error("A font's table reaches beyond its file.");
        }
        const auto first = font.begin() + static_cast<std::ptrdiff_t>(offset);
        table.bytes.assign(first, first + static_cast<std::ptrdiff_t>(length));
        tables.push_back(std::move(table));
    }
    // Throws instead of returning the end, so the results can be used directly. The head table
    // must also reach past its adjustment field, which is written below without a further check.
    const auto find = [&](std::string_view tag) {
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.Is(tag); });
        if (table == tables.end() || (tag == "head" && table->bytes.size() < kHeadAdjustmentAt + 4)) {
            throw std::runtime_error("A font has no " + std::string(tag) + " table.");
        }
        return table;
    };
    find("name")->bytes = RenamedTable(find("name")->bytes, std::string(family));
    const auto head = find("head");
    // The field must be zero while sums are taken, for both the head table's own checksum and the
    // sum of the whole file.
    Write32(head->bytes, kHeadAdjustmentAt, 0);

    // The header can be copied as it stands: its search fields depend on the number of tables
    // alone, and that does not change.
    engine::Bytes out(font.begin(), font.begin() + static_cast<std::ptrdiff_t>(kHeaderBytes));
    std::size_t offset = kHeaderBytes + tables.size() * kTableRecordBytes;
    for (const Table& table : tables) {
        out.insert(out.end(), table.tag.begin(), table.tag.end());
        Append32(out, Checksum(table.bytes));
        Append32(out, static_cast<std::uint32_t>(offset));
        Append32(out, static_cast<std::uint32_t>(table.bytes.size()));
        // The directory states the true length, but the next table starts on a four-byte boundary:
        // a table of 57 bytes moves the offset by 60.
        offset += (table.bytes.size() + 3) / 4 * 4;
    }
    std::size_t headAt = 0;
    for (const Table& table : tables) {
        if (table.Is("head")) {
            headAt = out.size();
        }
        out.insert(out.end(), table.bytes.begin(), table.bytes.end());
        // This padding must match the rounding of the offsets above, or the directory would point
        // beside the tables.
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    // Comes last, when all other bytes are final. The field is aligned to four bytes and counts as
    // one word, so adding it brings the file's sum to the constant: a sum of 0xB1B0AF00 needs
    // 0xBA.
    Write32(out, headAt + kHeadAdjustmentAt, kWholeFileSum - Checksum(out));
    return out;
}

}  // namespace bake
