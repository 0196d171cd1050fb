/*
 * Looks up interface texts by key and composes counted words, event messages, month patterns and
 * screen titles from them. Plain texts are read at each call, while event messages and months sit
 * in one global cache. The months are read again when the table's language name changes; the event
 * messages are filled once, when the cache is created.
 */
#include "game/localization/ui_localization.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/text_table.h"
#include "game/localization/localization_manager.h"
#include "game/localization/system_language.h"

namespace game::UILocalization {
namespace {

constexpr std::string_view kBreadcrumbSeparator = " / ";
constexpr std::string_view kLastBreadcrumbColor = "[454545]";

// Expands the list that declares the Text constants in the header a second time, now into bare
// keys, so a new entry reaches both. TEXT_AS brings its key as a string, while TEXT has to quote
// its own.
constexpr std::string_view kCatalogueKeys[] = {
#define TEXT_AS(name, key) key,
#define TEXT(key) #key,
#include "game/localization/text_keys.inc"
#undef TEXT
#undef TEXT_AS
};

// The event texts are looked up as this struct is constructed, so a language should be loaded
// before the first use. A first call to kLocalizedMonths creates the struct too, and so fixes
// their language as well.
struct CachedTexts {
    std::map<LocalizedMessage, std::string> gameEvents = {
        {LocalizedMessage::None, ""},
        {LocalizedMessage::Out, kOut()},
        {LocalizedMessage::DoublePlay, kDoublePlay()},
        {LocalizedMessage::TriplePlay, kTriplePlay()},
        {LocalizedMessage::Safe, kSafe()},
        {LocalizedMessage::MilesPerHour, kMilesPerHour()},
        {LocalizedMessage::Ball, kBall()},
        {LocalizedMessage::Foul, kFoul()},
        {LocalizedMessage::Strike, kStrike()},
        {LocalizedMessage::StrikeOut, kStrikeOut()},
        {LocalizedMessage::Homerun, kHomeRun()},
        {LocalizedMessage::GroundRuleDouble, kGroundRuleDouble()},
        {LocalizedMessage::HitByPitch, kHitByPitch()},
        {LocalizedMessage::GrandSlam, kGrandSlam()},
        {LocalizedMessage::InFieldFly, kInFieldFly()},
        {LocalizedMessage::Walk, kWalk()},
    };
    /// The months' names, and the language in which they were read.
    std::array<std::string, 12> months;
    std::string monthsLanguage;
};

std::string AppendBreadcrumbs(std::string title, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        title += kBreadcrumbSeparator;
        // Compares addresses rather than texts, so an earlier key equal to the last one does not
        // take the colour.
        if (&key == &keys.back()) {
            title += kLastBreadcrumbColor;
        }
        // Upper case comes after the lookup, which needs the key as written.
        title += engine::ToUpper(engine::Localize(key));
    }
    return title;
}

}  // namespace

std::string Text::operator()() const {
    return engine::Localize(key);
}

std::span<const std::string_view> AllKeys() {
    return kCatalogueKeys;
}

std::string CountOf(int count, Text singular, Text plural) {
    // A language name that does not parse counts as English. For a count of 0, French then takes
    // the singular and English the plural.
    const SystemLanguage language = engine::ParseEnum<SystemLanguage>(engine::TextTable::Get().LanguageName())
                                        .value_or(LocalizationManager::DefaultLanguage);
    return fmt::format("{} {}", count, CountTakesSingular(language, count) ? singular() : plural());
}

std::map<LocalizedMessage, std::string>& kLocalizedGameEvents() {
    return engine::Global<CachedTexts>().gameEvents;
}

const std::array<std::string, 12>& kLocalizedMonths() {
    CachedTexts& cached = engine::Global<CachedTexts>();
    const engine::TextTable& table = engine::TextTable::Get();
    // A new cache has no language name and no months. The second test forces the first fill even
    // if the table's name is empty too.
    if (cached.monthsLanguage != table.LanguageName() || cached.months.front().empty()) {
        cached.months = {
            kCalendarMonthJanuary(),   kCalendarMonthFebruary(), kCalendarMonthMarch(),    kCalendarMonthApril(),
            kCalendarMonthMay(),       kCalendarMonthJune(),     kCalendarMonthJuly(),     kCalendarMonthAugust(),
            kCalendarMonthSeptember(), kCalendarMonthOctober(),  kCalendarMonthNovember(), kCalendarMonthDecember(),
        };
        cached.monthsLanguage = table.LanguageName();
    }
    // Callers share this array, so a call after a change of language rewrites what earlier
    // references show.
    return cached.months;
}

std::string GetEventMessage(LocalizedMessage message) {
    const auto entry = kLocalizedGameEvents().find(message);
    // AutoPitchWarning and the messages after it give an empty text until a caller adds them to
    // the map.
    return entry == kLocalizedGameEvents().end() ? "" : entry->second;
}

std::string GetScreenTitle(const std::vector<std::string>& breadcrumbKeysRelativeToHomeScreen) {
    return AppendBreadcrumbs(kHomeScreenTitle(), breadcrumbKeysRelativeToHomeScreen);
}

std::string GetScreenTitle(eGameMode mode, const std::vector<std::string>& breadcrumbKeys) {
    const bool namesMode = mode == eGameMode::Franchise || mode == eGameMode::Postseason;
    std::string title = kHomeScreenTitle();
    if (namesMode) {
        title += kBreadcrumbSeparator;
    }
    // Without breadcrumbs the mode's name is the last piece, so the colour goes in front of it;
    // otherwise AppendBreadcrumbs colours the last key. Franchise with two keys gives home /
    // franchise / FIRST / [454545]LAST.
    if (breadcrumbKeys.empty()) {
        title += kLastBreadcrumbColor;
    }
    if (namesMode) {
        title += mode == eGameMode::Franchise ? kFranchiseLabel() : kFullPostSeasonLabel();
    }
    return AppendBreadcrumbs(std::move(title), breadcrumbKeys);
}

}  // namespace game::UILocalization
