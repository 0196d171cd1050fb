/*
 * Pins down the text layer through literal expectations: number and hole formatting, dates, string
 * helpers, Unicode conversion and XML. Where a value can be written and read, the tests send it
 * out as text and back and compare the two ends. Input that cannot be read ends in one of two
 * ways: FormatText, DateTime's constructor and arithmetic, and XmlElement::Parse throw, while
 * ParseInt and DateTime::Parse give an empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/data/xml.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/core/time/date_time.h"

namespace engine {
namespace {

TEST(TextFormat, NumbersRoundHalvesAwayFromZero) {
    const struct {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.25f, "#.000", ".250"},
        {0.0f, "#.000", ".000"},
        {1.0f, "#.000", "1.000"},
        {0.9996f, "#.000", "1.000"},
        {0.0625f, "#.000", ".063"},
        {2.675f, "0.00", "2.68"},
        {-0.004f, "0.00", "0.00"},
        {99.95f, "#0.0", "100.0"},
        {2.5f, "F0", "3"},
        {-2.5f, "F0", "-3"},
        {0.5f, "F0", "1"},
        {0.05f, "F0", "0"},
        {0.005f, "f2", "0.01"},
        {7.0f, "00", "07"},
        {0.0f, "##", ""},
        {1.5f, "0.##", "1.5"},
        {1234567, "N0", "1,234,567"},
        {1234.5f, "#,##0.0", "1,234.5"},
        {0.256f, "0.0%", "25.6%"},
        {0.1f, "", "0.1"},
        {412.33334f, "", "412.3333"},
        {1e7f, "", "1E+07"},
        {0.00001f, "", "1E-05"},
        {0.0f, "", "0"},
        {100.0f, "", "100"},
        {std::numeric_limits<float>::quiet_NaN(), "F1", "NaN"},
    };
    // Rounding works on the decimal digits, not on the stored binary value: 2.675f is held as
    // about 2.67499995, yet "0.00" must give 2.68. A sign goes when nothing but zeros is left, so
    // -0.004 gives 0.00.
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(FormatNumber(value, format), text) << value << " as " << format;
    }
    EXPECT_EQ(FormatNumber(-5, "D2"), "-05");
    // The argument is a 32-bit int, so its two's complement has eight hex digits; widened to 64
    // bits first it would show sixteen.
    EXPECT_EQ(FormatNumber(-1, "X8"), "FFFFFFFF");
    // The smallest 64-bit value has no positive counterpart, so plain negation before writing the
    // digits would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(TextFormat, HolesAreFilledPaddedAndChecked) {
    // Padding counts characters: "Núñez" is five characters but seven bytes, so a width of 7 still
    // adds two spaces. In "{{{2:00}}}" the outer pairs are literal braces around the hole.
    EXPECT_EQ(FormatText("{1,-7}|{0,6:#.000}|{{{2:00}}}{3}", 0.3f, "Núñez", 4, '!'), "Núñez  |  .300|{04}!");
    EXPECT_EQ(FormatText("{0:H:mm} {1}", DateTime(2030, 5, 1, 9, 5), true), "9:05 True");
    EXPECT_EQ(FormatText("Inning {0} of {1}, {2} out.", 7, 9, 2), "Inning 7 of 9, 2 out.");
    EXPECT_EQ(FormatText("}}{0}{{", 1), "}1{");
    EXPECT_EQ(FormatText("No holes at all", 1), "No holes at all");
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{x}", "{0,}", "{-1}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(FormatText(pattern, 1), FormatError) << pattern;
    }
}

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // One tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("s"), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime(2024, 3, 31).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2024, 2, 29, 19).AddYears(1), DateTime(2025, 2, 28, 19));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    // The difference is minus two and a half days, and Days() cuts towards zero; rounding down
    // would give -3.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 3, 3, 12)).Days(), -2);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    // So many days fit no 64-bit tick count, so the range has to be judged before converting to an
    // integer.
    EXPECT_THROW(DateTime().AddDays(1e300), std::out_of_range);
}

TEST(DateTime, IsWrittenByPatternAndReadBack) {
    // Seven minutes past midnight separates the clocks: h writes 12, H writes 0.
    const DateTime firstPitch(2027, 4, 5, 0, 7, 9);
    EXPECT_EQ(firstPitch.ToString("    h:mm tt"), "    12:07 AM");
    EXPECT_EQ(firstPitch.ToString("M/dd/yy H:mm"), "4/05/27 0:07");
    EXPECT_EQ(firstPitch.ToString("yyyyMMdd-HHmmss"), "20270405-000709");
    EXPECT_EQ(firstPitch.ToString("ddd, MMMM d 'at' yyyy年"), "Mon, April 5 at 2027年");

    EXPECT_EQ(DateTime::Parse(firstPitch.ToString()), firstPitch);
    EXPECT_EQ(DateTime::Parse(firstPitch.ToString("s")), firstPitch);
    EXPECT_EQ(DateTime::Parse("4/5/2027 7:05 PM"), DateTime(2027, 4, 5, 19, 5));
    for (const char* text : {"", "2027-13-01", "2027-04-05 25:00", "2027-04-05x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Strings, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat(".250"), 0.25f);
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
}

TEST(Strings, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    // The last line break ends "b" and opens no further line, unlike Split, which keeps the empty
    // piece after a final comma.
    EXPECT_EQ(SplitLines("a\r\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    // The search goes on behind the text just put in: the first two letters become "a", the third
    // is copied, and the result is not searched again.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Unicode, NamesSortAndCapitaliseAsInADictionary) {
    std::vector<std::string> names = {"Zuniga", "de Luz", "Ávila", "Diaz", "Baker"};
    // Plain byte order would put "Ávila" last, as its first byte is 0xC3, and "de Luz" behind
    // "Zuniga".
    std::ranges::sort(names, TextLess());
    EXPECT_EQ(Join(names, ","), "Ávila,Baker,de Luz,Diaz,Zuniga");
    EXPECT_EQ(ToUpper("Núñez"), "NÚÑEZ");
    EXPECT_EQ(Characters("Ávila", 0, 1), "Á");
    // The clef lies beyond U+FFFF and needs a surrogate pair in UTF-16, the other two a single
    // unit.
    EXPECT_EQ(ToUtf8(ToUtf16("球⚾𝄞")), "球⚾𝄞");
    EXPECT_EQ(ToUtf32("a\xC3"), U"a\uFFFD");
}

TEST(Xml, SurvivesARoundTripAndRefusesDamage) {
    XmlElement root{.name = "Config", .attributes = {{"by", "\"me\""}}};
    root.Add("servers").Add("url", "a?b=1&c=<2>");
    const XmlElement read = XmlElement::Parse(root.ToDocument());
    EXPECT_EQ(read.Attribute("by"), "\"me\"");
    EXPECT_EQ(read.Child("servers")->Child("url")->text, "a?b=1&c=<2>");

    EXPECT_THROW(XmlElement::Parse(""), XmlError);
    EXPECT_THROW(XmlElement::Parse("<a><b></a>"), XmlError);
    // Opening and closing tags balance, so the 5,000 levels of nesting are what gets refused.
    const std::string opened = Replace(std::string(5000, 'x'), "x", "<a>");
    EXPECT_THROW(XmlElement::Parse(opened + Replace(opened, "<", "</")), XmlError);
}

}  // namespace
}  // namespace engine
