/*
 * Checks figures worked out by hand against the game's own geometry: where an umpire steps out of
 * a fielder's way, how a row of letters is measured, how a curved label searches, wraps, sizes and
 * bends its text, and how a joint's angle becomes a blend weight. The plain tests call a function
 * on bare values; those on the engine fixture build nodes and components, and run frames where the
 * label acts on its settings by itself. For the bending, one helper prints straight quads and
 * another compares them with the bent ones to tell how a glyph moved and turned. Within a test the
 * order of calls matters, since a label often goes on with the text and size of the step before.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/text_layout.h"
#include "game/characters/appearance/player_corrective_blends.h"
#include "game/characters/lettering/curved_ui_label.h"
#include "game/characters/records/letter_layout.h"
#include "game/characters/umpires/umpire_state_machine.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec4;

TEST(UmpireEscape, StaysInsideHisCircleAndIsAlwaysARealPlace) {
    struct Case {
        Vec2 umpire;
        Vec2 fielder;
        float stopDistance;
        Vec2 expected;
    };
    // The circle has its centre at the origin and a radius of 5. From a fielder at (1, 0) who
    // needs 3 units the umpire backs off to 1 - 3 = -2. From one at (4, 0) the same retreat along
    // the axis would end at 7, outside, so he takes (4, 3), which is 3 from the fielder and on the
    // circle, as 16 + 9 = 25. Where 9 is asked for, the far side is only 6 away and has to do.
    const Case cases[] = {
        {{0, 0}, {3, 0}, 3, {0, 0}},       // far enough
        {{0, 0}, {1, 0}, 3, {-2, 0}},      // straight away
        {{4.5f, 1}, {4, 0}, 3, {4, 3}},    // along the circle, on his own side
        {{4.5f, -1}, {4, 0}, 3, {4, -3}},  //
        {{4.5f, 0}, {4, 0}, 3, {4, 3}},    // in line with the post, he turns the positive way
        {{1, 0}, {0, 0}, 9, {1, 0}},       // the fielder is on his post
        {{0, 0}, {1, 0}, 9, {-5, 0}},      // nowhere is far enough
    };
    for (const Case& each : cases) {
        const Vec2 target =
            UmpireStateAvoid::GetEscapeTarget(each.umpire, each.fielder, Vec2(0.0f), 5.0f, each.stopDistance);
        EXPECT_LT(engine::Distance(target, each.expected), 0.001f) << target.x << ", " << target.y;
    }
}

TEST(Lettering, TakesOneLetterForEachCharacterWhetherOrNotTheFontHasIt) {
    LetteringFont font;
    font.atlasSize = {100.0f, 100.0f};
    // A glyph's box is its left, top, width and height in atlas units. Divided by the atlas size
    // of 100, the widths come to 0.1 and 0.3.
    font.glyphs = {{'A', {0, 0, 10, 20}}, {U'Ñ', {10, 0, 30, 20}}};

    const LetterRow row = LetterRow::SetupLetters("AÑЖ A", &font, 0.05f, 0.15f);

    // Letters are counted by character, not by byte: the two non-ASCII ones take two bytes each in
    // UTF-8, yet the row has five letters. The one that the font lacks keeps its place with a size
    // of zero, so an index into the text is also an index into the row.
    ASSERT_EQ(row.letters.size(), 5u);
    EXPECT_FLOAT_EQ(row.letters[1].size.x, 0.3f);
    EXPECT_EQ(row.letters[2].size, Vec2(0.0f));
    // 0.1 + 0.05 for the first letter, 0.3 + 0.05 for the second, nothing for the missing one,
    // 0.15 for the space and 0.1 for the last. Neither the missing letter nor the space brings a
    // gap of its own, and none follows the last letter.
    EXPECT_FLOAT_EQ(row.length, 0.75f);
}

using CurvedLabel = EngineTest;

TEST_F(CurvedLabel, KeepsItsSizeInRangeAndShowsValuesAsItsControlsWriteThem) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    // A size out of range is brought to the nearer end of 0 to 256 rather than refused.
    for (const auto& [asked, kept] : {std::pair(300, 256), {-5, 0}, {48, 48}}) {
        label.SetTextSize(asked);
        EXPECT_EQ(label.TextSize(), kept);
    }
    EXPECT_FALSE(label.KeepCrisp());
    label.keepCrispWhenShrunk = CurvedUILabel::Crispness::Always;
    EXPECT_TRUE(label.KeepCrisp());

    // A percentage is rounded to the nearest whole, 45.6 to 46, while progress is written as the
    // plain share with two decimals.
    label.ShowPercent(0.456f);
    EXPECT_EQ(label.Text(), "46%");
    label.ShowProgress(0.5f);
    EXPECT_EQ(label.Text(), "0.50");
}

TEST_F(CurvedLabel, FindsTheWordAndTheLinkUnderACharacter) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    label.SetText("Home of the [b]Beacons[/b], at the park.");
    // Indices count the raw text with its tags: 14 is the closing bracket of [b] and 39 the full
    // stop. Both still belong to the word they touch, which comes back without tags or
    // punctuation. A space, an index below zero and the index just past the end, 40, give no word.
    const std::pair<int, std::optional<std::string>> words[] = {
        {-1, std::nullopt}, {0, "Home"}, {3, "Home"},  {4, std::nullopt},
        {14, "Beacons"},    {33, "the"}, {39, "park"}, {40, std::nullopt},
    };
    for (const auto& [index, word] : words) {
        EXPECT_EQ(label.GetWordAtCharacterIndex(index), word) << index;
    }

    label.SetText("See [url=tickets]the box office[/url] now, please");
    // The link reaches over its opening tag, so 4, the bracket that starts it, already answers,
    // and so does 20, a space between two of its words. By 40, in "now", the link has ended.
    const std::pair<int, std::optional<std::string>> links[] = {
        {-1, std::nullopt}, {2, std::nullopt}, {4, "tickets"}, {20, "tickets"}, {40, std::nullopt}, {45, std::nullopt},
    };
    for (const auto& [index, link] : links) {
        EXPECT_EQ(label.GetUrlAtCharacterIndex(index), link) << index;
    }
}

TEST_F(CurvedLabel, FindsCharactersMovesTheCaretAndFitsTextToItsWidth) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    label.SetSize({400.0f, 200.0f});
    label.SetAlignment(engine::TextAlignment::Left);
    label.SetTextSize(20);
    label.SetText("Go Beacons\nat Tix");
    // The text has 17 characters but 16 positions, because the line break has none. From the
    // second line on, a position's index is therefore one less than the character's index in the
    // text: at[10] belongs to the a that is character 11.
    const std::vector<Vec2> at = label.CharacterPositions();
    ASSERT_EQ(at.size(), 16u);
    EXPECT_GT(at[1].x, at[0].x);
    EXPECT_LT(at[10].y, at[0].y);
    EXPECT_EQ(label.GetCharacterIndex(at[6] + Vec2(0.5f, 0.5f)), 6);
    EXPECT_EQ(label.GetWordAtPosition(at[4]), "Beacons");
    EXPECT_EQ(label.GetWordAtPosition(at[14]), "Tix");

    struct Move {
        int from;
        engine::Key key;
        int to;
    };
    // Caret indices do count the line break, so the second line starts at 11 and Down takes 1 to
    // 12, the second character of either line. End stops at 9, the character before the break.
    // With no line below, Down goes to the last character, 16; with none above, 0 stays. A key
    // that moves no caret returns the index unchanged, and from 40, which lies past the text, Home
    // gives 0 and not 11.
    for (const auto& [from, key, to] :
         {Move{1, engine::Key::Down, 12}, Move{12, engine::Key::Up, 1}, Move{5, engine::Key::Home, 0},
          Move{2, engine::Key::End, 9}, Move{0, engine::Key::Up, 0}, Move{11, engine::Key::Down, 16},
          Move{7, engine::Key::A, 7}, Move{40, engine::Key::Home, 0}}) {
        EXPECT_EQ(label.GetCharacterIndex(from, key), to) << from << " " << static_cast<int>(key);
    }

    label.SetText("[b]See[/b] [url=tix]the box[/url]");
    // Characters of tags have positions as well: 1 is the b of [b] and 15 the equals sign in the
    // link's tag, though only 11 characters are printed. A point taken from a tag finds the text
    // that the tag stands at.
    const std::vector<Vec2> marked = label.CharacterPositions();
    EXPECT_EQ(label.GetWordAtPosition(marked[1]), "See");
    EXPECT_EQ(label.GetUrlAtPosition(marked[1]), std::nullopt);
    EXPECT_EQ(label.GetUrlAtPosition(marked[15]), "tix");
    label.SetText("Go Beacons\nat Tix");

    engine::UiMesh caret;
    engine::UiMesh highlight;
    // The caret's mesh starts with a quad in it, so that the two triangles counted below show that
    // the overlay empties the mesh before it draws.
    caret.AddQuad(nullptr, {}, {}, engine::UiGradient::Flat(Vec4(1.0f)));
    label.PrintOverlay(2, 5, caret, &highlight, engine::kWhite, engine::kRed);
    EXPECT_EQ(caret.Triangles().size(), 2u);
    // The end of the range is exclusive: from 2 to 5 three characters are lit, with a quad of two
    // triangles each.
    ASSERT_EQ(highlight.Triangles().size(), 6u);
    EXPECT_EQ(highlight.Triangles()[0].corners[0].color, engine::kRed.ToVec4());
    // An empty range leaves no highlight, and the three quads of the call before must be gone too.
    label.PrintOverlay(4, 4, caret, &highlight, engine::kWhite, engine::kRed);
    EXPECT_TRUE(highlight.Triangles().empty());

    label.SetWidth(2.5f * 20.0f);
    // The text has 25 characters, and 50 units hold just a few of them at size 20. More than ten
    // have to be given up, but not the whole text; one that fits as it stands needs an offset of
    // 0.
    const int offset = label.CalculateOffsetToFit("Welcome to Riverside Yard");
    EXPECT_GT(offset, 10);
    EXPECT_LT(offset, 25);
    EXPECT_EQ(label.CalculateOffsetToFit("ok"), 0);

    std::string lines;
    EXPECT_TRUE(label.Wrap("Go", lines));
    EXPECT_EQ(lines, "Go");
    // With a limit of 10, too little for a line at size 20, the wrap reports that the text does
    // not fit but still hands out the broken lines. The output held "Go" before, so the line break
    // found in it comes from this call.
    EXPECT_FALSE(label.Wrap("Go Beacons go", lines, 10.0f));
    EXPECT_NE(lines.find('\n'), std::string::npos);
    EXPECT_TRUE(label.Wrap("Go Beacons go", lines));

    label.SetWidth(4.0f * 20.0f);
    ASSERT_TRUE(label.Wrap("Go  Beacons go", lines));
    ASSERT_EQ(lines, "Go\nBeacons\ngo");
    // Tags take no width, so the breaks fall where they do in the plain text above. Both spaces go
    // at the first break, although a tag stands before them, and the break is put ahead of that
    // tag, right after the last printed letter.
    EXPECT_TRUE(label.Wrap("[FFC629]Go[-]  Beacons [9FB0C8]go[-]", lines));
    EXPECT_EQ(lines, "[FFC629]Go\n[-]Beacons\n[9FB0C8]go[-]");
}

TEST_F(CurvedLabel, KeepsItsSizeWhenTooLongTakesThePivotsSideAndFindsTheCharacterAtAPointExactlyOrRoughly) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    EXPECT_EQ(label.TextSize(), CurvedUILabel::kDefaultFontSize);
    label.SetSize({400.0f, 200.0f});
    label.SetAlignment(engine::TextAlignment::Left);
    label.SetTextSize(40);
    label.SetText("Mi Mi\nGo");
    EXPECT_FALSE(label.Overflows());
    const Vec2 fitting = label.PrintedSize();

    const std::vector<Vec2> at = label.CharacterPositions();
    ASSERT_EQ(at.size(), 7u);
    engine::UiMesh caret;
    engine::UiMesh firstM;
    // The highlight of character 0 alone gives the box of the first letter, from which its right
    // edge is read; the character positions do not tell a letter's width.
    label.PrintOverlay(0, 1, caret, &firstM, engine::kWhite, engine::kWhite);
    ASSERT_FALSE(firstM.Triangles().empty());
    float rightOfM = at[0].x;
    for (const engine::UiVertex& corner : firstM.Triangles()[0].corners) {
        rightOfM = std::max(rightOfM, corner.position.x);
    }
    // Near the top of the G the first line's baseline is nearer than its own.
    const Vec2 topOfG = at[5] + Vec2(0.0f, 0.9f * 40.0f);

    struct Query {
        const char* where;
        Vec2 point;
        int exact;
        int rough;
    };
    // An exact search takes the character whose box holds the point, a rough one the nearest line
    // and then the nearest character position. Just inside the M's right edge the rough search
    // therefore answers 1, as the next letter starts closer than the M does. Beyond the ends of a
    // line both settle on its first or last character. Indices skip the line break, so the G is 5.
    const Query queries[] = {
        {"on the middle of a character", at[3], 3, 3},
        {"inside a wide letter by its right edge", Vec2(rightOfM - 3.0f, at[0].y + 5.0f), 0, 1},
        {"at the top of a letter of the second line", topOfG, 5, 0},
        {"far left of the second line", at[5] - Vec2(300.0f, 0.0f), 5, 5},
        {"far right of the first line", at[4] + Vec2(300.0f, 0.0f), 4, 4},
    };
    // Moving the node separates the two kinds of query: points in the label's own space stay as
    // they were, and world points must be shifted by the same (100, 50) to give the same answers.
    label.GetNode().SetLocalPosition({100.0f, 50.0f, 0.0f});
    for (const Query& query : queries) {
        const engine::Vec3 world(query.point + Vec2(100.0f, 50.0f), 0.0f);
        EXPECT_EQ(label.GetCharacterIndexAtPosition(query.point, true), query.exact) << query.where;
        EXPECT_EQ(label.GetCharacterIndexAtPosition(query.point, false), query.rough) << query.where;
        EXPECT_EQ(label.GetCharacterIndexAtWorldPosition(world, true), query.exact) << query.where;
        EXPECT_EQ(label.GetCharacterIndexAtWorldPoint(world), query.rough) << query.where;
    }
    EXPECT_EQ(label.GetWordAtPosition(topOfG), "Go");
    EXPECT_EQ(label.GetWordAtWorldPosition(engine::Vec3(topOfG + Vec2(100.0f, 50.0f), 0.0f)), "Go");

    // Its text takes the side of its pivot unless it is told otherwise.
    label.SetText("Mi");
    // Tells where the text stands in its box as a share of the free width: 0 at the left, 0.5 in
    // the middle, 1 at the right. A text 40 wide in a box of 400 that starts 360 from the left
    // gives 360 / 360 = 1. Measuring from the box's own edge cancels the shift that a new pivot
    // gives to the box. The text must be narrower than the box, or the division has no free width
    // to work with.
    const auto printedFrom = [&] {
        engine::UiMesh text;
        label.PrintOverlay(0, 2, caret, &text, engine::kWhite, engine::kWhite);
        float left = 1e6f;
        float right = -1e6f;
        for (const engine::UiTriangle& half : text.Triangles()) {
            for (const engine::UiVertex& corner : half.corners) {
                left = std::min(left, corner.position.x);
                right = std::max(right, corner.position.x);
            }
        }
        const engine::UiRect box = label.LocalRect();
        return (left - box.min.x) / (box.Size().x - (right - left));
    };
    struct Side {
        engine::Pivot pivot;
        engine::TextAlignment alignment;
        float from;
    };
    for (const auto& [pivot, alignment, from] :
         {Side{engine::Pivot::BottomRight, engine::TextAlignment::Automatic, 1.0f},
          Side{engine::Pivot::Left, engine::TextAlignment::Automatic, 0.0f},
          Side{engine::Pivot::Top, engine::TextAlignment::Automatic, 0.5f},
          Side{engine::Pivot::Right, engine::TextAlignment::Left, 0.0f}}) {
        label.SetPivot(pivot);
        label.SetAlignment(alignment);
        EXPECT_NEAR(printedFrom(), from, 0.01f) << static_cast<int>(pivot);
    }
    label.SetText("Mi Mi\nGo");

    // Half the width it needs is too little, yet this label neither shrinks its letters nor prints
    // them narrower; it just reports the overflow.
    label.SetWidth(fitting.x * 0.5f);
    EXPECT_TRUE(label.Overflows());
    EXPECT_FLOAT_EQ(label.Layout().fontSize, 40.0f);
    EXPECT_FLOAT_EQ(label.PrintedSize().x, fitting.x);
}

TEST_F(CurvedLabel, TakesTheSizeOfItsTextInEvenUnitsWhereItResizesUnlessPinnedThere) {
    using Overflow = CurvedUILabel::CurvedOverflow;
    struct Case {
        Overflow asked;
        engine::Pins pins;
        Overflow kept;
        bool followsWidth;
        bool followsHeight;
    };
    // A pair of opposite pins fixes the size along its axis, and a method that would resize along
    // that axis gives way to shrinking. Pins at the left and right therefore leave ResizeHeight
    // alone, while pins at the top and bottom replace it.
    const Case cases[] = {
        {Overflow::ResizeFreely, {}, Overflow::ResizeFreely, true, true},
        {Overflow::ResizeFreely,
         {.left = 0.0f, .right = 0.0f, .top = 0.0f, .bottom = 0.0f},
         Overflow::ShrinkContent,
         false,
         false},
        {Overflow::ResizeHeight, {}, Overflow::ResizeHeight, false, true},
        {Overflow::ResizeHeight, {.left = 0.0f, .right = 0.0f}, Overflow::ResizeHeight, false, true},
        {Overflow::ResizeHeight, {.top = 0.0f, .bottom = 0.0f}, Overflow::ShrinkContent, false, false},
        {Overflow::ClampContent, {}, Overflow::ClampContent, false, false},
    };
    auto& panel = *engine::CreateNode("Panel")->AddComponent<engine::Widget>();
    // The panel is as large as the label is set to be, so a label pinned to its edges without
    // offsets stays 40 by 30, and another size can come only from its text.
    panel.SetSize({40.0f, 30.0f});
    for (const Case& each : cases) {
        auto& label = *engine::CreateNode("Label", &panel.GetNode())->AddComponent<CurvedUILabel>();
        label.SetTextSize(33);
        label.SetText("Riverside Yard");
        label.SetSize({40.0f, 30.0f});
        label.SetPins(each.pins);
        label.overflowMethod = each.asked;
        // The label settles its method and its size during the frame and writes the method back
        // into the field, so both are read after it.
        RunFrame();
        EXPECT_EQ(label.overflowMethod, each.kept);
        const Vec2 printed = label.PrintedSize();
        const Vec2 size = label.Size();
        EXPECT_FLOAT_EQ(label.Layout().fontSize, 33.0f);
        if (each.followsWidth) {
            // The size is rounded up to the next even number: a printed width of 231.4 would give
            // 232. The result is thus less than 2 units wider than the text and never cuts it.
            EXPECT_EQ(std::fmod(size.x, 2.0f), 0.0f) << size.x;
            EXPECT_GE(size.x, printed.x);
            EXPECT_LT(size.x, printed.x + 2.0f);
        } else {
            EXPECT_FLOAT_EQ(size.x, 40.0f);
        }
        if (each.followsHeight) {
            EXPECT_EQ(std::fmod(size.y, 2.0f), 0.0f) << size.y;
            EXPECT_GE(size.y, printed.y);
        } else {
            EXPECT_FLOAT_EQ(size.y, 30.0f);
        }
        engine::Destroy(&label.GetNode());
    }
}

TEST_F(CurvedLabel, LetteringDressesItsOutlineAndShadowOnlyWhenAsked) {
    engine::Node& panel = *engine::CreateNode("Panel");
    auto& main = *engine::CreateNode("Main", &panel)->AddComponent<CurvedUILabel>();
    auto& shadow = *engine::CreateNode("Shadow", &panel)->AddComponent<CurvedUILabel>();
    main.SetSpacing({0.0f, 3.0f});
    const UniformLabel lettering{&main, UniformLabel::CreateOutline(panel, main, 5), &shadow};
    ASSERT_EQ(lettering.outline1.size(), 8u);
    for (const auto& copy : lettering.outline1) {
        EXPECT_EQ(copy->GetNode().Parent(), &panel);
        EXPECT_EQ(copy->Depth(), 5);
    }

    VexaUniformLabelInfo info{.color = engine::kWhite,
                              .fontSize = 300,
                              .outline1 = true,
                              .outlineColor1 = engine::kRed,
                              .outlineTickness1 = 1.5f,
                              .outlineTickness2 = 0.2f,
                              .shadowDistance = {2.5f, 1.0f}};
    // The 3.4 is twice the sum of both thicknesses, 2 * (1.5 + 0.2), and the 2.5 is the sideways
    // distance of the shadow. These count although the shadow and the second outline are not asked
    // for here.
    EXPECT_EQ(info.HSpacing(), 5);  // 2.5 + 3.4, truncated
    lettering.Apply(info, "Lettering", "O'NEIL");
    // The lettering swaps the apostrophe for a comma, in the outline's copies as well. The size of
    // 300 is held to the label's largest, and the new spacing replaces only the horizontal part,
    // so the 3 set above stays.
    EXPECT_EQ(main.Text(), "O,NEIL");
    EXPECT_EQ(main.GetColor(), engine::kWhite);
    EXPECT_EQ(main.TextSize(), CurvedUILabel::kLargestFontSize);
    EXPECT_EQ(main.Spacing(), Vec2(5.0f, 3.0f));
    EXPECT_EQ(main.FontName(), "Lettering");
    EXPECT_EQ(lettering.outline1.back()->Text(), "O,NEIL");
    EXPECT_EQ(lettering.outline1.back()->GetColor(), engine::kRed);
    // A shadow distance alone asks for no shadow, so that label is left without text.
    EXPECT_EQ(shadow.Text(), "");
    EXPECT_EQ(shadow.GetColor(), engine::kBlack);
}

// The quads of a glyph each, side by side, 4 units wide and 2 high, as a label prints them.
engine::UiMesh GlyphQuads(int count) {
    engine::UiMesh mesh;
    for (int glyph = 0; glyph < count; ++glyph) {
        const Vec2 lowerLeft(10.0f * static_cast<float>(glyph), 5.0f);
        mesh.AddQuad(nullptr, {lowerLeft, lowerLeft + Vec2(4.0f, 2.0f)}, {}, engine::UiGradient::Flat(Vec4(1.0f)));
    }
    return mesh;
}

struct PlacedQuad {
    Vec2 centre{0.0f};
    /// Counter-clockwise, with x to the right and y up.
    float degrees = 0.0f;
};

// Where a bent glyph's centre went and how far it turned, told by a corner of its first half.
PlacedQuad PlacementOf(const engine::UiMesh& before, const engine::UiMesh& after, int glyph) {
    const auto box = [](const engine::UiMesh& mesh, int index) {
        engine::UiRect rect{Vec2(1e9f), Vec2(-1e9f)};
        for (const int half : {0, 1}) {
            for (const engine::UiVertex& corner : mesh.Triangles()[static_cast<size_t>(2 * index + half)].corners) {
                rect.min = glm::min(rect.min, corner.position);
                rect.max = glm::max(rect.max, corner.position);
            }
        }
        return rect;
    };
    const Vec2 oldCentre = (box(before, glyph).min + box(before, glyph).max) * 0.5f;
    Vec2 newCentre(0.0f);
    for (const int half : {0, 1}) {
        for (const engine::UiVertex& corner : after.Triangles()[static_cast<size_t>(2 * glyph + half)].corners) {
            // Six corners are averaged because the halves share a diagonal. Its two ends count
            // twice, but they lie opposite each other, so the mean is still the centre of the
            // quad.
            newCentre += corner.position / 6.0f;
        }
    }
    const Vec2 from = before.Triangles()[static_cast<size_t>(2 * glyph)].corners[0].position - oldCentre;
    const Vec2 to = after.Triangles()[static_cast<size_t>(2 * glyph)].corners[0].position - newCentre;
    // The cross product over the dot product of the corner's old and new offsets from the centre
    // gives the signed angle, positive for a counter-clockwise turn.
    const float degrees =
        std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * 180.0f / 3.14159265f;
    return {newCentre, degrees};
}

// Each glyph's centre goes to the curve at a share of its length that depends on how many glyphs there are and on the
// spread, and the glyph turns with the curve: clockwise left of the middle of a sagging curve, the other way right of
// it, and the reverse of both for a curve that is marked as bulging.
TEST_F(CurvedLabel, BendsEachGlyphOntoTheCurveAndTurnsItAlongTheCurve) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    const CurvedUILabel::ControlPoints line{Vec2(-100.0f, 0.0f), Vec2(-33.0f, 0.0f), Vec2(33.0f, 0.0f),
                                            Vec2(100.0f, 0.0f)};
    const CurvedUILabel::ControlPoints sag{Vec2(-100.0f, 0.0f), Vec2(-50.0f, -50.0f), Vec2(50.0f, -50.0f),
                                           Vec2(100.0f, 0.0f)};
    struct Case {
        int glyphs;
        float spread;
        std::vector<float> shares;
    };
    // For n glyphs without spread, the share grows by (n - 1) / n² from one glyph to the next and
    // starts at that same value: 3/16 for four, 4/25 = 0.16 for five. A spread s adds s to the
    // first share and takes 2s / n from each step, so four glyphs with 0.1 start at 3/16 + 0.1 =
    // 23/80 and go on by 3/16 - 0.05 = 11/80.
    const Case cases[] = {
        {4, 0.0f, {3.0f / 16.0f, 6.0f / 16.0f, 9.0f / 16.0f, 12.0f / 16.0f}},
        {4, 0.1f, {23.0f / 80.0f, 34.0f / 80.0f, 45.0f / 80.0f, 56.0f / 80.0f}},
        {5, 0.0f, {0.16f, 0.32f, 0.48f, 0.64f, 0.8f}},
        {5, 0.1f, {0.26f, 0.38f, 0.5f, 0.62f, 0.74f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.glyphs << " glyphs, spread " << each.spread);
        label.curveOffset = each.spread;
        const engine::UiMesh straight = GlyphQuads(each.glyphs);
        engine::UiMesh bent = straight;
        label.Bend(bent.Triangles(), line);
        for (int glyph = 0; glyph < each.glyphs; ++glyph) {
            const PlacedQuad placed = PlacementOf(straight, bent, glyph);
            const Vec2 expected = CurvedUILabel::GetBezierPoint(each.shares[static_cast<size_t>(glyph)], line);
            EXPECT_NEAR(placed.centre.x, expected.x, 1e-3f) << glyph;
            EXPECT_NEAR(placed.centre.y, 0.0f, 1e-3f) << glyph;
            EXPECT_NEAR(placed.degrees, 0.0f, 1e-3f) << glyph;
        }
    }

    // Four points divide the curve into quarters and leave out its end, so drawn[2] is at one
    // half. There the two inner control points weigh 3/8 each, which gives 2 * 3/8 * -50 = -37.5.
    const std::vector<Vec2> drawn = CurvedUILabel::GetDrawingPoints(sag, 4);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.front(), sag.front());
    EXPECT_NEAR(drawn[2].x, 0.0f, 1e-4f);
    EXPECT_NEAR(drawn[2].y, -37.5f, 1e-4f);

    label.curveOffset = 0.0f;
    const engine::UiMesh straight = GlyphQuads(4);
    // Inverting changes just the turn; the centres stay where they are. The first glyph, at 3/16,
    // stands where the curve falls by 93.75 for every 195.7 across, an angle of -25.6 degrees. The
    // last, at 12/16, stands where it rises by 75 for 206.25, which is 20 degrees.
    for (const bool invert : {false, true}) {
        SCOPED_TRACE(invert);
        label.invert = invert;
        engine::UiMesh bent = straight;
        label.Bend(bent.Triangles(), sag);
        const float turn = invert ? -1.0f : 1.0f;
        const PlacedQuad first = PlacementOf(straight, bent, 0);
        EXPECT_NEAR(first.centre.x, -67.26f, 0.01f);
        EXPECT_NEAR(first.centre.y, -22.85f, 0.01f);
        EXPECT_NEAR(first.degrees, -25.6f * turn, 0.1f);
        const PlacedQuad last = PlacementOf(straight, bent, 3);
        EXPECT_NEAR(last.centre.x, 54.69f, 0.01f);
        EXPECT_NEAR(last.centre.y, -28.13f, 0.01f);
        EXPECT_NEAR(last.degrees, 20.0f * turn, 0.1f);
    }
}

// A slanted glyph is centred by the middle of its foot across and of its height up, so its foot, and not the middle of
// its slant, sits on the curve; it keeps its slant.
TEST_F(CurvedLabel, ASlantedGlyphStandsOnTheCurveByItsFoot) {
    auto& label = *engine::CreateNode("Label")->AddComponent<CurvedUILabel>();
    const CurvedUILabel::ControlPoints line{Vec2(-100.0f, 0.0f), Vec2(-33.0f, 0.0f), Vec2(33.0f, 0.0f),
                                            Vec2(100.0f, 0.0f)};
    engine::UiMesh mesh;
    for (int glyph = 0; glyph < 4; ++glyph) {
        const Vec2 lowerLeft(10.0f * static_cast<float>(glyph), 5.0f);
        mesh.AddQuad(nullptr, {lowerLeft, lowerLeft + Vec2(4.0f, 2.0f)}, {}, engine::UiGradient::Flat(Vec4(1.0f)),
                     1.0f);
    }
    label.Bend(mesh.Triangles(), line);
    const float shares[] = {3.0f / 16.0f, 6.0f / 16.0f, 9.0f / 16.0f, 12.0f / 16.0f};
    for (int glyph = 0; glyph < 4; ++glyph) {
        SCOPED_TRACE(glyph);
        const Vec2 on = CurvedUILabel::GetBezierPoint(shares[glyph], line);
        const auto& first = mesh.Triangles()[static_cast<size_t>(2 * glyph)].corners;
        const auto& second = mesh.Triangles()[static_cast<size_t>(2 * glyph + 1)].corners;
        // The top edge leans 1 unit to the right of the foot, as the last argument of the quad
        // asks. Centring by the middle of the slanted box would put the foot from -2.5 to 1.5
        // around the point instead of from -2 to 2.
        const struct {
            Vec2 corner;
            Vec2 expected;
        } corners[] = {
            {first[0].position, on + Vec2(-2.0f, -1.0f)}, {first[1].position, on + Vec2(-1.0f, 1.0f)},
            {first[2].position, on + Vec2(3.0f, 1.0f)},   {second[0].position, on + Vec2(-2.0f, -1.0f)},
            {second[1].position, on + Vec2(3.0f, 1.0f)},  {second[2].position, on + Vec2(2.0f, -1.0f)},
        };
        for (const auto& each : corners) {
            EXPECT_NEAR(each.corner.x, each.expected.x, 1e-3f);
            EXPECT_NEAR(each.corner.y, each.expected.y, 1e-3f);
        }
    }
}

// The curve widens and rises one step for every lengthening of a bent text, whatever the length added, and narrows
// and falls one step for every shortening; the first bent text of a label moves nothing.
TEST_F(CurvedLabel, MovesItsCurveOneStepOutForALongerTextAndBackForAShorterOne) {
    engine::Node& node = *engine::CreateNode("Bent");
    auto& label = *node.AddComponent<CurvedUILabel>();
    // The label is far too narrow for its text on purpose: the test relies on a text that
    // overflows, which is asserted before the first comparison.
    label.SetSize({8.0f, 40.0f});
    label.SetText("OKAFO");
    label.overflowMethod = CurvedUILabel::CurvedOverflow::CurveContent;
    label.curveOffset = 2.0f;
    label.heightOffset = 3.0f;
    const std::vector<engine::Vec3> authored{
        {-40.0f, 0.0f, 0.0f}, {-20.0f, -10.0f, 0.0f}, {20.0f, -10.0f, 0.0f}, {40.0f, 0.0f, 0.0f}};
    for (int index = 0; index < 4; ++index) {
        engine::Node* point = engine::CreateNode(fmt::format("B{}", index), &node);
        point->SetLocalPosition(authored[static_cast<size_t>(index)]);
        engine::Reflected::Of(label).FindField(fmt::format("b{}", index)).Set(engine::Ref<engine::Node>(point));
    }
    const auto points = [&] {
        std::vector<engine::Vec3> placed;
        for (int index = 0; index < 4; ++index) {
            placed.push_back(label.ControlNode(index)->LocalPosition());
        }
        return placed;
    };
    RunFrames(2);
    ASSERT_TRUE(label.Overflows());
    EXPECT_EQ(points(), authored) << "the first bent text";

    label.SetText("OKAFOROVA");
    RunFrames(2);
    // The ends move out by the curve offset of 2 and up by the height offset of 3. The inner
    // points keep their x and rise by 5, the sum of the two. Four letters were added, yet this is
    // a single step, so going back to five letters restores the authored points exactly.
    const std::vector<engine::Vec3> wider{
        {-42.0f, 3.0f, 0.0f}, {-20.0f, -5.0f, 0.0f}, {20.0f, -5.0f, 0.0f}, {42.0f, 3.0f, 0.0f}};
    EXPECT_EQ(points(), wider);
    label.SetText("OKAFO");
    RunFrames(2);
    EXPECT_EQ(points(), authored);
    label.SetText("ADAMU");
    RunFrames(2);
    EXPECT_EQ(points(), authored) << "the same length";
}

TEST(PlayerCorrective, EqualThresholdsMakeAStep) {
    // The weight is the share of the way between the thresholds in percent: (0.5 - 0.25) / (0.75 -
    // 0.25) gives 50. With equal thresholds that division would be by zero, so the weight jumps
    // from 0 to 100 there.
    PlayerCorrective corrective{
        .currentAngleToAxisPercentage = 0.5f, .thresholdStartPercentage = 0.25f, .thresholdEndPercentage = 0.75f};
    EXPECT_EQ(corrective.GetBlendShapeValue(), 50);
    corrective.thresholdEndPercentage = 0.25f;
    EXPECT_EQ(corrective.GetBlendShapeValue(), 100);
    corrective.currentAngleToAxisPercentage = 0.1f;
    EXPECT_EQ(corrective.GetBlendShapeValue(), 0);
}

using JointCorrective = EngineTest;

// The elbow rests bent a right angle from the upper arm's axis; the shape grows as it straightens towards it.
TEST_F(JointCorrective, TheWeightFollowsTheShareOfTheTurnBackTowardsTheAxisBetweenItsThresholds) {
    struct Case {
        float start;
        float end;
        float degrees;
        int weight;
    };
    // The share is (90 - degrees) / 90, so 44.9 degrees gives 0.501 and a weight of 50. The weight
    // is cut off, not rounded: 45.09 degrees gives 0.499 and 49. An elbow bent past its rest, as
    // at 120 degrees, counts as no turn at all.
    const Case cases[] = {
        {0.0f, 1.0f, 90.0f, 0},
        {0.0f, 1.0f, 44.9f, 50},
        {0.0f, 1.0f, 0.0f, 100},
        {0.0f, 1.0f, 120.0f, 0},
        {0.0f, 1.0f, 45.09f, 49},
        {0.25f, 0.75f, 72.0f, 0},
        {0.25f, 0.75f, 44.9f, 50},
        {0.25f, 0.75f, 18.0f, 100},
        // An end below the start is raised to it, and a start past the whole turn comes back to it.
        {0.5f, 0.25f, 36.0f, 100},
        {0.5f, 0.25f, 54.0f, 0},
        {1.5f, 2.0f, 9.0f, 0},
    };
    for (const Case& each : cases) {
        engine::Node& upperArm = *engine::CreateNode("joint_UpperArm");
        engine::Node& elbow = *engine::CreateNode("joint_Elbow");
        PlayerCorrective corrective{.axisJoint = &upperArm,
                                    .correctiveJoint = &elbow,
                                    .thresholdStartPercentage = each.start,
                                    .thresholdEndPercentage = each.end};
        elbow.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        // The rest rotation has to be recorded while the elbow is still at 90 degrees, since the
        // share is measured from there; recorded after the next turn, it would leave no way to go.
        corrective.SetDefaultRotation();
        elbow.SetLocalEulerAngles({each.degrees, 0.0f, 0.0f});
        corrective.UpdateCorrectiveValues();
        EXPECT_EQ(corrective.GetBlendShapeValue(), each.weight)
            << each.start << ".." << each.end << " at " << each.degrees << " degrees";
        EXPECT_LE(corrective.thresholdStartPercentage, 1.0f);
        EXPECT_GE(corrective.thresholdEndPercentage, corrective.thresholdStartPercentage);
    }
}

}  // namespace
}  // namespace game
