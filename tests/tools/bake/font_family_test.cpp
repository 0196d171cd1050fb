/*
 * Renames the body and the bold font and compares each result with its source on three levels: the
 * names FreeType reads, the raw tables with their checksums, and the drawn glyphs. Word and Sum
 * are the base of Tables, which takes the file apart without FreeType, so a wrong offset or sum
 * shows up even where a lenient reader would accept it. The last test feeds in bytes that are no
 * complete font and expects an exception.
 */
#include "bake/ui/font_family.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bake/common/canvas.h"
#include "engine/ui/text/font_face.h"

namespace bake {
namespace {

/// A face's tables by tag, and whether each is stored with its own sum.
struct Sfnt {
    std::map<std::string, std::string> tables;
    bool sumsHold = true;
    std::uint32_t wholeSum = 0;
};

// Reads four bytes with the highest first, as font files store them. Bytes past the end count as
// zero, which gives Sum the zero padding that a table checksum needs when the length is no
// multiple of four: a last lone byte 0x12 reads as 0x12000000.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        word = word << 8 | (at + index < bytes.size() ? static_cast<std::uint8_t>(bytes[at + index]) : 0);
    }
    return word;
}

std::uint32_t Sum(const std::string& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        sum += Word(bytes, at);
    }
    return sum;
}

// The table count is the upper half of the word at offset 4, hence the shift. The directory starts
// at byte 12 with 16 bytes an entry: tag, checksum, offset, length. The third entry therefore
// starts at 12 + 16 * 2 = 44.
Sfnt Tables(const std::string& font) {
    Sfnt sfnt;
    const std::size_t count = Word(font, 4) >> 16;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t at = 12 + 16 * index;
        std::string bytes = font.substr(Word(font, at + 8), Word(font, at + 12));
        const std::string tag = font.substr(at, 4);
        if (tag == "head") {
            // The head table holds the adjustment for the whole file in these four bytes, and its
            // own checksum is defined with them as zero. Left in, they would make the sum differ,
            // and they change with any renaming.
            bytes.replace(8, 4, 4, '\0');
        }
        sfnt.sumsHold = sfnt.sumsHold && Sum(bytes) == Word(font, at + 4);
        sfnt.tables[tag] = bytes;
    }
    sfnt.wholeSum = Sum(font);
    return sfnt;
}

/// The face's names as FreeType reads them, by name id, in the first language that the face has.
struct Names {
    std::string family;
    std::string style;
    std::map<unsigned, std::string> records;
};

Names NamesOf(const std::string& font) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Names names;
    if (FT_Init_FreeType(&library) != 0) {
        return names;
    }
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), static_cast<FT_Long>(font.size()), 0,
                           &face) == 0) {
        names.family = face->family_name ? face->family_name : "";
        names.style = face->style_name ? face->style_name : "";
        for (FT_UInt index = 0; index < FT_Get_Sfnt_Name_Count(face); ++index) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, index, &name) == 0 && name.platform_id == TT_PLATFORM_MICROSOFT) {
                std::string text;
                // The Microsoft records are read as two bytes a character, high byte first.
                // Starting at 1 and stepping by 2 keeps the low bytes, which is enough for Latin
                // text.
                for (FT_UInt at = 1; at < name.string_len; at += 2) {
                    text.push_back(static_cast<char>(name.string[at]));
                }
                names.records[name.name_id] = text;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return names;
}

std::string Renamed(const std::string& font, std::string_view family) {
    const engine::Bytes bytes = WithFamilyName(engine::AsBytes(font), family);
    return {bytes.begin(), bytes.end()};
}

TEST(FontFamily, AFaceTakesTheGamesFamilyNameAndKeepsEveryOtherTableAndItsNoticesAsTheyWere) {
    for (const char* file : {kBodyFont, kBoldFont}) {
        SCOPED_TRACE(file);
        const std::string original = engine::ReadTextFile(file);
        const std::string renamed = Renamed(original, "Zarvo Sans");
        Names before = NamesOf(original);
        Names after = NamesOf(renamed);

        EXPECT_EQ(after.family, "Zarvo Sans");
        EXPECT_EQ(after.style, before.style);
        // A regular face has the bare family name as its full name, while another style is
        // appended after a space. The PostScript name has no space and carries the style in both
        // cases.
        const std::string style = before.style == "Regular" ? "" : " " + before.style;
        EXPECT_EQ(after.records[TT_NAME_ID_FULL_NAME], "Zarvo Sans" + style);
        EXPECT_EQ(after.records[TT_NAME_ID_PS_NAME], "ZarvoSans-" + before.style);
        EXPECT_EQ(after.records.count(TT_NAME_ID_TRADEMARK), 0u);
        for (const unsigned kept : {TT_NAME_ID_COPYRIGHT, TT_NAME_ID_DESIGNER, TT_NAME_ID_LICENSE}) {
            // The index operator yields an empty text for an absent record, so a notice that both
            // faces lack compares equal.
            EXPECT_EQ(after.records[kept], before.records[kept]) << "name " << kept;
        }
        for (const auto& [id, text] : after.records) {
            EXPECT_EQ(text.find(before.family), std::string::npos) << "name " << id << ": " << text;
        }

        // The tables that draw the glyphs are the same bytes, and the file's sums hold as a loader checks them.
        Sfnt sourceTables = Tables(original);
        Sfnt renamedTables = Tables(renamed);
        EXPECT_TRUE(renamedTables.sumsHold);
        // The adjustment in head is chosen so that the words of a finished font file add up to
        // this constant. The sum is taken over the file as it stands, with the adjustment in
        // place.
        EXPECT_EQ(renamedTables.wholeSum, 0xB1B0AFBA);
        // Sizes are compared before name is taken out of both maps, so a table added or dropped
        // cannot slip through.
        EXPECT_EQ(renamedTables.tables.size(), sourceTables.tables.size());
        sourceTables.tables.erase("name");
        renamedTables.tables.erase("name");
        EXPECT_EQ(renamedTables.tables, sourceTables.tables);

        const engine::FontFace was(original, "the source");
        const engine::FontFace is(renamed, "the renamed face");
        EXPECT_EQ(is.Rasterize(U'g', 31, 31).coverage, was.Rasterize(U'g', 31, 31).coverage);
        EXPECT_FLOAT_EQ(is.Kerning(U'A', U'V'), was.Kerning(U'A', U'V'));
    }
}

TEST(FontFamily, BytesThatAreNoFaceOrEndInsideOneAreRefused) {
    const std::string font = engine::ReadTextFile(kBodyFont);
    for (const std::string& broken :
         {std::string(), std::string("not a face at all"), font.substr(0, 100), font.substr(0, font.size() / 2)}) {
        EXPECT_THROW(Renamed(broken, "Zarvo Sans"), std::runtime_error) << broken.size() << " bytes";
    }
}

}  // namespace
}  // namespace bake
