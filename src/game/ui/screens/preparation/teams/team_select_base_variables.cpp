/*
 * Runs the club reels of team selection: a ring of logos, the panel that describes the chosen
 * club, its stats pages and the default match options. PopulateLogos has to build a reel first,
 * since an empty one ignores steps and selections. UpdateTeamSelection only moves the indices and
 * sets stepDirty; UpdateLogoPositions eases the logos to their slots over repeated calls, and
 * UpdateSelectionInfo repaints the panel and clears the flag. SetToTeam selects, places and
 * repaints in one call, without easing. The reel's state sits in the singleTeam passed in, while
 * the stats page counters belong to the view.
 */
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/settings.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/helpers/color_helpers.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/options/favorite_team_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/stats_page_controller.h"
#include "game/ui/theming/match_team_background.h"

namespace game {

namespace {

// The share of the remaining gap that the reel's scale closes on each call: going from 1 to 0.8 it
// reaches 0.92, then 0.872.
constexpr float kReelScaleEasing = 0.4f;
constexpr float kCornerHighlight = 0.1f;

void TintIfPresent(engine::Sprite* sprite, const engine::Color& color) {
    if (sprite != nullptr) {
        sprite->SetRgb(color);
    }
}

void PlaceLogo(engine::Node& logo, float y) {
    logo.SetLocalPosition({0.0f, y, 0.0f});
}

}  // namespace

ENGINE_TYPE(TeamSelectBaseVariables::singleTeam) {
    ENGINE_FIELD(button);
    ENGINE_FIELD(scrollContainer);
    ENGINE_FIELD(TeamLogo);
    ENGINE_FIELD(leagueWatermark);
    ENGINE_FIELD(teamName);
    ENGINE_FIELD(teamLocation);
    ENGINE_FIELD(BGColor);
    ENGINE_FIELD(BGBorder);
    ENGINE_FIELD(RefColor);
    ENGINE_FIELD(RefHighlightColor);
    ENGINE_FIELD(RefUIColor);
    ENGINE_FIELD(Arrow_Up);
    ENGINE_FIELD(Arrow_Down);
    ENGINE_FIELD(StatPanel);
    ENGINE_FIELD(statsPages);
}

ENGINE_TYPE(TeamSelectBaseVariables, MenuUIView) {
    ENGINE_FIELD(distanceBetweenItems);
    ENGINE_FIELD(scrollSpeed);
    ENGINE_FIELD(scrollThreshold);
    ENGINE_FIELD(logoScrollScale);
    ENGINE_FIELD(pathToLogos);
    ENGINE_FIELD(_statsPageCount);
    ENGINE_FIELD(_syncSound);
}

// Gives the club's enum value, not a colour; UpdateSelectionInfo casts it back to the club.
int TeamSelectBaseVariables::GetTeamColorIndex(const Teams& teamID, int selection) {
    return engine::ToInt(teamID.at(static_cast<std::size_t>(selection)));
}

// The -1 for an absent club can go straight to SetToTeam, which ignores it.
int TeamSelectBaseVariables::IndexOf(const Teams& teamID, eTeam team) {
    const auto found = std::ranges::find(teamID, team);
    return found == teamID.end() ? -1 : static_cast<int>(found - teamID.begin());
}

void TeamSelectBaseVariables::PopulateLogos(singleTeam& p, const Teams& teamID) const {
    if (!p.TeamLogo) {
        return;
    }
    p.listItems.clear();
    p.listYPositions.clear();
    p.logoContainer = engine::CreateNode("logoContainer", p.scrollContainer);
    for (const eTeam team : teamID) {
        const float y = -static_cast<float>(p.Count()) * distanceBetweenItems;
        engine::Node* logo = engine::Instantiate(*p.TeamLogo, p.logoContainer);
        logo->SetName("TeamLogo_" + engine::EnumName(team));
        logo->GetComponent<engine::Picture>()->SetTexture(
            engine::FindResource<engine::Texture>(pathToLogos + eTeamExtension::GetCodeName(team)));
        PlaceLogo(*logo, y);
        p.listItems.push_back(logo);
        p.listYPositions.push_back(y);
    }
    // The last two slots lie above the first, which closes the ring.
    if (p.Count() > 2) {
        // Five logos 100 apart get the slots 0, -100, -200, 200 and 100, so a logo can enter from
        // above as well as from below.
        p.listYPositions[p.Count() - 1] = distanceBetweenItems;
        p.listYPositions[p.Count() - 2] = 2.0f * distanceBetweenItems;
    }
    p.TeamLogo->SetActive(false);
}

void TeamSelectBaseVariables::UpdateTeamSelection(singleTeam& p, UIInputState state) {
    if ((state != UIInputState::UP && state != UIInputState::DOWN) || p.Count() == 0) {
        return;
    }
    const int step = state == UIInputState::DOWN ? 1 : -1;
    // Selection and offset move in opposite directions, which keeps their sum a multiple of Count.
    // Adding Count first keeps the remainder from going negative: with 30 clubs, UP from 0 gives
    // (0 - 1 + 30) % 30 = 29.
    p.selection = (p.selection + step + p.Count()) % p.Count();
    p.scrollOffset = (p.scrollOffset - step + p.Count()) % p.Count();
    p.stepDirty = true;
    MenuUtils::PlayUnlessCurrent(state == UIInputState::UP ? p.Arrow_Up : p.Arrow_Down, "press");
}

void TeamSelectBaseVariables::SetToTeam(singleTeam& p, int t, const Teams& teamID) {
    if (t < 0 || t >= p.Count()) {
        return;
    }
    p.selection = t;
    // The offset is the complement of the selection: index 3 of 30 gives 27, and the remainder
    // turns the 30 of index 0 into 0.
    p.scrollOffset = (p.Count() - t) % p.Count();
    for (int logo = 0; logo < p.Count(); ++logo) {
        PlaceLogo(*p.listItems[logo], p.listYPositions[p.SlotOf(logo)]);
    }
    UpdateSelectionInfo(p, teamID, false);
}

void TeamSelectBaseVariables::UpdateLogoPositions(singleTeam& p) const {
    const bool wasSnapped = p.stepSnap;
    const float ringHeight = static_cast<float>(p.Count()) * distanceBetweenItems;
    for (int logo = 0; logo < p.Count(); ++logo) {
        engine::Node& item = *p.listItems[logo];
        const float y = item.LocalPosition().y;
        const float target = p.listYPositions[p.SlotOf(logo)];
        // A logo that goes round the back of the ring must not sweep through the window.
        if (p.SlotOf(logo) == p.Count() - 2 || std::abs(y - target) > ringHeight / 2.0f) {
            // With 30 logos 100 apart, one that leaves slot 28 at 200 for slot 27 at -2700 has
            // 2900 to go, more than half of 3000, so it is placed at once.
            PlaceLogo(item, target);
        } else {
            // Tested before the move, and overwritten by each eased logo, so the last of them
            // decides. scrollSpeed is a fraction of the gap for each call: at 0.25 a gap of 100
            // shrinks to 75, then 56.25.
            p.stepSnap = std::abs(y - target) < scrollThreshold;
            PlaceLogo(item, engine::Lerp(y, target, scrollSpeed));
        }
    }
    if (p.logoContainer) {
        const float scale =
            engine::Lerp(p.logoContainer->LocalScale().x, p.stepSnap ? 1.0f : logoScrollScale, kReelScaleEasing);
        p.logoContainer->SetLocalScale(engine::Vec3(scale));
    }
    // Fires on the change from moving to settled, so the sound does not repeat while the reel
    // rests.
    if (p.stepSnap && !wasSnapped) {
        UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric, _syncSound);
    }
}

void TeamSelectBaseVariables::UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate) {
    const auto team = static_cast<eTeam>(GetTeamColorIndex(teamID, p.selection));
    const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team);
    const engine::Color dark = colors.UITeamselectDark().WithAlpha(1.0f);
    const engine::Color light = colors.UITeamselectLight().WithAlpha(1.0f);
    p.stepDirty = false;

    p.teamName->SetText(eTeamExtension::GetTeamName(team));
    p.teamLocation->SetText(eTeamExtension::GetTeamLocation(team));
    p.BGBorder->SetRgb(light);
    TintIfPresent(p.RefColor, dark);
    TintIfPresent(p.RefHighlightColor, light);
    TintIfPresent(p.RefUIColor, colors.UITeamselectAccent());

    // The panel shades from dark to slightly above light, with the midpoint in the other two
    // corners. A channel of 0.2 in dark and 0.6 in light gives 0.4 for mid and 0.7 for highlight.
    const engine::Color mid = engine::Lerp(dark, light, 0.5f);
    const engine::Color highlight{light.r + kCornerHighlight, light.g + kCornerHighlight, light.b + kCornerHighlight,
                                  1.0f};
    p.BGColor->SetCorners(highlight, mid, mid, dark);

    if (p.leagueWatermark) {
        PaintWatermark(*p.leagueWatermark, team, dark);
    }
    for (StatsPageController* page : p.statsPages) {
        // SetTeam ignores a club that the page already has, so repainting the same selection does
        // not redraw its gauges.
        page->SetTeam(team);
    }
}

void TeamSelectBaseVariables::PaintWatermark(engine::Picture& watermark, eTeam team, const engine::Color& color) const {
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    std::string name = "blank";
    // The bound comes before the lookup: a club whose enum value lies past the list is not looked
    // up and keeps the blank picture.
    if (engine::ToInt(team) < database.GetVexaTeamInfoCount()) {
        name = database.GetVexaTeamInfo(team)->League() == eLeague::American ? "AL" : "NL";
    }
    watermark.SetRgb(color);
    watermark.SetTexture(engine::FindResource<engine::Texture>(pathToLogos + name));
}

void TeamSelectBaseVariables::ToggleStatsPanelPage(singleTeam& player1, singleTeam* player2) {
    // The counter is raised first and the wrapped page is stored by the call. With two pages, page
    // 1 becomes 2, wraps to 0, plays "Page1" and is stored as 0.
    SetStatsPanelPage(++_statsPage[0] % _statsPageCount, player1, player2, true);
}

void TeamSelectBaseVariables::ToggleStatsPanelPage(singleTeam& player, int pID) {
    SetStatsPanelPage(++_statsPage.at(pID) % _statsPageCount, player, pID);
}

void TeamSelectBaseVariables::SetStatsPanelPage(int page, singleTeam& player1, singleTeam* player2, bool withSound) {
    if (withSound) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome, true);
    }
    SetStatsPanelPage(page, player1, 0);
    // The second panel follows only while its button is active. Both panels use counter 0 here,
    // whereas the overload with a pID picks the counter.
    if (player2 != nullptr && player2->button->IsActive()) {
        SetStatsPanelPage(page, *player2, 0);
    }
}

void TeamSelectBaseVariables::SetStatsPanelPage(int page, singleTeam& player, int pID) {
    // Another number plays no clip and is not stored, so a toggle that lands on one leaves the
    // raised counter for the next toggle to go on from.
    if (page == 0 || page == 1) {
        ScreenParts::Play(player.StatPanel, page == 0 ? "Page1" : "Page2");
        _statsPage.at(pID) = page;
    }
}

bool TeamSelectBaseVariables::SetFavoriteTeam(eTeam team, Device device) const {
    Session& session = Session::Current();
    // Taken before SetData changes the favourite, so the result still tells at the end whether the
    // club was new.
    const bool isNew = session.MainUser()->Options()->FavoriteUITeam() != team;
    if (isNew) {
        App::M().FavoriteTeam().SetData({team});
        if (User* user = session.FindUser(device)) {
            user->SaveOptionsData();
        }
        engine::Global<engine::Settings>().Save();
        AnalyticsEvents::SetFavoriteTeam(team);
        AchievementStatsTracker::OnFavoriteTeamSet();
        TeamFollower::RefreshAll();
    }
    // Runs for an unchanged favourite too.
    if (const auto* background = GetComponent<BackgroundEvent>()) {
        background->UpdateBGSkin(true);
    }
    return isNew;
}

void TeamSelectBaseVariables::SetDefaultTeamSelectGameOptions() {
    SettingsModels& settings = App::M().Settings();
    settings.Music().SetValue(true);
    settings.TimeOfDay().SetValue(eDayOrNight::Day);

    GameSetup& setup = GameSetup::Current();
    setup.SetDayTime(true);
    setup.SetStadiumOverrideTeam(eTeam::None);
    // The match must be what the options show. A season keeps its own rules, and the options show them, so that
    // closing the options writes back only what the player changed.
    if (!setup.IsSeasonMode()) {
        setup.SetNbInnings(GameSetup::kDefaultNbInnings);
        setup.SetMercyRule(true);
    }
    // The setup is settled before it is copied here. Closing the options popup writes these two
    // models back even in a season, so stale values would overwrite the season's rules.
    settings.GameLength().SetValue(setup.NbInnings());
    settings.MercyRule().SetValue(setup.GetMercyRule());
}

// Goes by whether a popup is open, not by the view passed in. Once none is open, the handler
// removes itself, so it has to be added again for the next popup. Input is resumed before
// HandlePopupClosed runs, and focus returns after it.
void TeamSelectBaseVariables::OnPopupCurrentViewChanged(PopupUIView* value) {
    PopupModel& popups = App::M().Popup();
    if (popups.open()) {
        Input().Suspend();
        SetFocused(false);
        return;
    }
    popups.Data().View().OnValueChanged.RemoveAll(this);
    Input().Resume();
    HandlePopupClosed();
    SetFocused(true);
}

void TeamSelectBaseVariables::OnDestroy() {
    MenuUIView::OnDestroy();
    // Covers a view destroyed while a popup is still open, when the handler has not yet removed
    // itself from the app's popup model.
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
}

}  // namespace game
