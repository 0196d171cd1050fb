/*
 * Checks how glyphs are packed into a coverage page and when a face reads its data. The page tests
 * call Find, turn the entry's uv rect back into texels and look for ink next to it, or compare the
 * kept pixels byte by byte with the device's copy. The face tests keep fonts in a temporary folder
 * and remove or rewrite the file between calls, so a ContentError marks the moment at which the
 * file is needed.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/asset_loader.h"
#include "engine/assets/asset_source.h"
#include "engine/core/file.h"

#include "engine/render/graphics.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/glyph_page.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class GlyphPages : public EngineTest {
protected:
    const FontFace& face = *Theme::Get().FindFont("Heading").regular;
    GlyphPage page;

    /// The texels that filtering reads just outside a glyph's rect and that hold anything but clear.
    int InkedTexelsAround(const GlyphPage::Entry& entry) const {
        const Image& pixels = page.GetTexture()->Pixels();
        const int left = RoundToInt(entry.uv.min.x * GlyphPage::kSide);
        const int right = RoundToInt(entry.uv.max.x * GlyphPage::kSide);
        // Texel rows count downward while uv counts upward, so uv.max.y gives the top row: a rect
        // whose uv.y runs from 0.75 to 1 starts at row 0 and ends a quarter of the way down.
        const int top = GlyphPage::kSide - RoundToInt(entry.uv.max.y * GlyphPage::kSide);
        const int bottom = GlyphPage::kSide - RoundToInt(entry.uv.min.y * GlyphPage::kSide);
        int inked = 0;
        // right and bottom are one past the glyph's last texel, so the ring includes them. For a
        // glyph of 3 by 2 texels the loops visit 5 by 4, and 14 of those 20 lie on the ring.
        for (int y = top - 1; y <= bottom; ++y) {
            for (int x = left - 1; x <= right; ++x) {
                const bool isRing = x == left - 1 || x == right || y == top - 1 || y == bottom;
                // A glyph against the left or top edge has no texels at -1, so those are passed
                // over.
                if (isRing && x >= 0 && y >= 0 && pixels.Pixel(x, y).a > 0.0f) {
                    ++inked;
                }
            }
        }
        return inked;
    }
};

TEST_F(GlyphPages, TheFirstGlyphOfAPageStandsClearOfTheWhitePatch) {
    const GlyphPage::Entry& four = page.Find(face, U'4', 29.0f);
    ASSERT_GT(four.box.Size().x, 0.0f);
    EXPECT_EQ(InkedTexelsAround(four), 0);
}

TEST_F(GlyphPages, GlyphsAddedAfterAClearDoNotBorderWhatThePageHeldBefore) {
    // Large glyphs at falling sizes fill the page: up to 192 sizes of 26 letters, ending as soon
    // as the page is full. No pair of letter and size comes twice.
    for (int size = 256; !page.IsFull() && size > 64; --size) {
        for (char32_t character = U'A'; character <= U'Z' && !page.IsFull(); ++character) {
            page.Find(face, character, static_cast<float>(size));
        }
    }
    ASSERT_TRUE(page.IsFull());
    page.Clear();

    // The array behind the literal ends with a null character, which the loop reaches too and has
    // to skip.
    for (const char32_t character : U"4Y.JARAMILLO") {
        if (character == U'\0') {
            continue;
        }
        for (const float size : {12.0f, 29.0f, 44.0f}) {
            const GlyphPage::Entry& entry = page.Find(face, character, size);
            ASSERT_GT(entry.box.Size().x, 0.0f) << static_cast<char>(character) << " at " << size;
            EXPECT_EQ(InkedTexelsAround(entry), 0) << static_cast<char>(character) << " at " << size;
        }
    }
}

TEST_F(GlyphPages, APageThatHoldsOnlyItsFirstRowsReadsAndDrawsAsAWholePage) {
    // The device's copy of a coverage texture keeps its coverage in the red channel.
    const auto coverageOnDevice = [&] {
        const Image red = Global<Graphics>().ReadPixels(*page.GetTexture());
        std::vector<std::uint8_t> coverage;
        for (std::size_t at = 0; at < red.pixels.size(); at += Image::kBytesPerPixel) {
            coverage.push_back(red.pixels[at]);
        }
        return coverage;
    };
    const auto coverageKept = [&] {
        const Image& pixels = page.GetTexture()->Pixels();
        std::vector<std::uint8_t> coverage;
        // The kept image holds coverage in alpha, the last byte of a pixel: at four bytes a pixel
        // this reads bytes 3, 7, 11 and so on. Both lists hold one byte a texel in the same order,
        // so comparing them compares their sizes too.
        for (std::size_t at = Image::kBytesPerPixel - 1; at < pixels.pixels.size(); at += Image::kBytesPerPixel) {
            coverage.push_back(pixels.pixels[at]);
        }
        return coverage;
    };
    Global<Graphics>().Open(GraphicsMode::OffScreen);
    const Image& fresh = page.GetTexture()->Pixels();
    EXPECT_EQ(fresh.Pixel(GlyphPage::kSide - 1, GlyphPage::kSide - 1).a, 0.0f) << "clear below what it holds";
    EXPECT_EQ(coverageOnDevice(), coverageKept());

    // Glyphs in a few rows, the last reaching rows that the page did not keep before.
    const GlyphPage::Entry* last = nullptr;
    // The loop stops after the first whole alphabet whose Z reaches down to uv 0.8 or lower, a
    // fifth of the page from the top. last is then that Z, and it is read before any further Find.
    for (int size = 100; size < 200 && (last == nullptr || last->uv.min.y > 0.8f); ++size) {
        for (char32_t character = U'A'; character <= U'Z'; ++character) {
            last = &page.Find(face, character, static_cast<float>(size));
        }
    }
    ASSERT_GT(last->box.Size().x, 0.0f);
    ASSERT_LT(last->uv.min.y, 0.8f) << "below the first rows";
    EXPECT_EQ(coverageOnDevice(), coverageKept());
    EXPECT_EQ(InkedTexelsAround(*last), 0);
}

using FontFaces = EngineTest;

TEST_F(FontFaces, AFaceFromAFileIsCheckedWhenLoadedAndReadAgainOnlyWhenAGlyphIsAskedOfIt) {
    const std::string bytes = ReadTextFile(DataFolder() / "resources/UI/Fonts/ZarvoSans-Regular.ttf");
    const FontFace fromBytes(bytes, "ZarvoSans-Regular.ttf");
    const TemporaryFolder folder;
    const auto source = AssetSource::FromFolder(folder.Location().string());
    WriteTextFile(folder / "face.ttf", bytes);
    const FontFace fromFile{AssetFile(source, "face.ttf")};
    EXPECT_FLOAT_EQ(fromFile.CapHeight(), fromBytes.CapHeight());

    // Gone before any glyph was asked of it, it says so rather than drawing nothing.
    std::filesystem::remove(folder / "face.ttf");
    EXPECT_THROW(fromFile.HasGlyph(U'H'), ContentError);
    // The same face object must work once the file is back, so a failed read may not leave it
    // spoiled.
    WriteTextFile(folder / "face.ttf", bytes);
    for (const char32_t character : {U'H', U'g', U'7'}) {
        EXPECT_TRUE(fromFile.HasGlyph(character));
        EXPECT_FLOAT_EQ(fromFile.Advance(character), fromBytes.Advance(character));
        EXPECT_EQ(fromFile.Rasterize(character, 20, 20).coverage, fromBytes.Rasterize(character, 20, 20).coverage);
    }
    EXPECT_FLOAT_EQ(fromFile.Kerning(U'A', U'V'), fromBytes.Kerning(U'A', U'V'));

    WriteTextFile(folder / "broken.ttf", "not a face");
    EXPECT_THROW(FontFace(AssetFile(source, "broken.ttf")), std::runtime_error) << "checked when it is loaded";
}

TEST_F(FontFaces, AFallbackIsOpenedForACharacterThatTheFaceLacksButNeverForALineBreak) {
    const std::string regular = ReadTextFile(DataFolder() / "resources/UI/Fonts/ZarvoSans-Regular.ttf");
    const TemporaryFolder folder;
    const auto source = AssetSource::FromFolder(folder.Location().string());
    WriteTextFile(folder / "fallback.otf", ReadTextFile(DataFolder() / "resources/UI/Fonts/Mplus1-Medium.otf"));
    Font font;
    font.regular = std::make_shared<FontFace>(regular, "ZarvoSans-Regular.ttf");
    font.fallbacks.push_back(std::make_shared<FontFace>(AssetFile(source, "fallback.otf")));
    const TextStyle style{.font = &font, .size = 20.0f};
    // The face must lack both characters, or neither could raise the question of a fallback.
    ASSERT_FALSE(font.regular->HasGlyph(U'\n'));
    ASSERT_FALSE(font.regular->HasGlyph(U'ボ'));

    // With the fallback's file gone, opening it would throw: lines of the face's own characters never open it.
    std::filesystem::remove(folder / "fallback.otf");
    // Four lines come out: AB, C, an empty one and D. The carriage return adds no width, as the
    // comparison with a lone C shows.
    const TextLayout lines = LayOutText("AB\nC\r\n\nD", style);
    ASSERT_EQ(lines.lines.size(), 4u);
    EXPECT_EQ(lines.lines[0].glyphs.size(), 2u);
    EXPECT_EQ(lines.lines[2].glyphs.size(), 0u);
    EXPECT_EQ(lines.lines[1].width, LayOutText("C", style).size.x);
    EXPECT_THROW(LayOutText("A\nボ", style), ContentError) << "a character that the face lacks is looked for";

    WriteTextFile(folder / "fallback.otf", ReadTextFile(DataFolder() / "resources/UI/Fonts/Mplus1-Medium.otf"));
    const TextLayout mixed = LayOutText("A\nボ", style);
    ASSERT_EQ(mixed.lines.size(), 2u);
    EXPECT_EQ(mixed.lines[1].glyphs.at(0).face, font.fallbacks[0].get());
}

}  // namespace
}  // namespace engine
