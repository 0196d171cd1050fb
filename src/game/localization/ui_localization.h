#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/match/records/game_mode.h"

/// The catalogue of interface texts. `UILocalization::kPromptBack()` is looked up at each call, so it is always in the
/// loaded language; a key without a text gives the key.
namespace game::UILocalization {

struct Text {
    std::string operator()() const;

    std::string_view key;
};

#define TEXT_AS(name, key) inline constexpr Text name{key};
#define TEXT(key) TEXT_AS(k##key, #key)
#include "game/localization/text_keys.inc"
#undef TEXT
#undef TEXT_AS

/// The keys of the whole catalogue; a few occur twice.
std::span<const std::string_view> AllKeys();

ENGINE_ENUM(LocalizedMessage, None, Out, DoublePlay, TriplePlay, Safe, MilesPerHour, Ball, Foul, Strike, StrikeOut,
            Homerun, GroundRuleDouble, HitByPitch, GrandSlam, InFieldFly, Walk, AutoPitchWarning,
            AutoPitchForfeit_Winner, AutoPitchForfeit_Loser, PauseTimeForfeit_Winner, PauseTimeForfeit_Loser,
            CongratulatoryMessage1, CongratulatoryMessage2, CongratulatoryMessage3, CongratulatoryMessage4);

/// The messages from None to Walk, in the language loaded when the table was first used; callers may add more.
std::map<LocalizedMessage, std::string>& kLocalizedGameEvents();
/// January first, in the language loaded now. Each is a pattern with one hole, for a year or a second month.
const std::array<std::string, 12>& kLocalizedMonths();

/// The count, a space and the word it counts, singular or plural as the loaded language takes it after that count.
std::string CountOf(int count, Text singular, Text plural);

/// Empty for a message that the table lacks.
std::string GetEventMessage(LocalizedMessage message);

/// "Home / FIRST / LAST", with the last piece in another colour.
std::string GetScreenTitle(const std::vector<std::string>& breadcrumbKeysRelativeToHomeScreen);
/// The same, with the name of the franchise or postseason mode in front of the breadcrumbs.
std::string GetScreenTitle(eGameMode mode, const std::vector<std::string>& breadcrumbKeys);

}  // namespace game::UILocalization
