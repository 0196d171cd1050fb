/*
 * Shows one side's club with its name, city, colour and logo, or a scroll list of its uniforms,
 * along with player, lock and ranked texts. The panel state decides whether the description or the
 * list is active, and going back to the description drops the list. Opening the list fills it,
 * subscribes to its events and marks the current uniform; focus and selection then return through
 * one handler, which updates the lock notice or the marks and raises events with the uniform's id.
 * The visible logo is an instance replaced in one place, while a remembered template allows it to
 * be made again after hiding.
 */
#include "game/ui/screens/preparation/widgets/team_panel.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/data/teams/team_assets.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/screens/preparation/widgets/uniform_renderers.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

using MenuUtils::SetActive;

namespace {

constexpr engine::Color kEmptyTeamPanelColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Vec3 kUniformButtonDelta{0.0f, -115.0f, 0.0f};
constexpr float kScrollingDuration = 0.1f;
constexpr int kUniformListSlots = 3;

}  // namespace

ENGINE_TYPE(TeamPanel, engine::Component) {
    ENGINE_FIELD(_uniformRendererPrefab);
    ENGINE_FIELD(_teamDescriptionPanel);
    ENGINE_FIELD(_uniformPanel);
    ENGINE_FIELD(_readyPanel);
    ENGINE_FIELD(_teamLogoContainer);
    ENGINE_FIELD(_playerNamePiece);
    ENGINE_FIELD(_lockInfoPanel);
    ENGINE_FIELD(_gamerTagContainer);
    ENGINE_FIELD(_rankedLookingForOpponentIcon);
    ENGINE_FIELD(_teamName);
    ENGINE_FIELD(_playerTag);
    ENGINE_FIELD(_teamCity);
    ENGINE_FIELD(_teamSide);
    ENGINE_FIELD(_lockInfoTitle);
    ENGINE_FIELD(_lockInfoSubtitle);
    ENGINE_FIELD(_lockInfo);
    ENGINE_FIELD(_gamerTagLabel);
    ENGINE_FIELD(_rankedModeTitle);
    ENGINE_FIELD(_rankedModeDescription);
    ENGINE_FIELD(_rankedLookingForOpponent);
    ENGINE_FIELD(_gamerTagTexture);
    ENGINE_FIELD(_panelRenderer);
}

ENGINE_TYPE(TeamUniformPanels, engine::Component) {
    ENGINE_FIELD(Panels);
    ENGINE_FIELD(SpotLights);
    type.Method("DisableSpotsLight", &TeamUniformPanels::DisableSpotsLight);
}

ENGINE_TYPE(TeamPanelVariables, engine::Component) {
    ENGINE_FIELD(TeamSelectSide);
    ENGINE_FIELD(BackgroundTexture);
    ENGINE_FIELD(AnimatedVerticalBarContainer);
    ENGINE_FIELD(RootOfThisTeamPanel);
}

void TeamPanel::OnCreate() {
    SetTeamSide(TeamSide::None);
    ResetDescription();
    ResetRankedDescription();
    SetPlayerName("", engine::kWhite);
    SetPanelState(PlayerState::eTeamNav);
    SetLockInfoPanelVisibility(false);
    _currentDevice = Device::Invalid;
}

void TeamPanel::OnDestroy() {
    ResetUniformMenu();
    Reset3DLogo();
}

// Each state is stored, but only three change the view: eUniformNav shows the list, eTeamNav and
// eReady the description. With any other state both panels and an open list stay as they were.
void TeamPanel::SetPanelState(PlayerState state) {
    State = state;
    const bool listsUniforms = state == PlayerState::eUniformNav;
    if (!listsUniforms && state != PlayerState::eTeamNav && state != PlayerState::eReady) {
        return;
    }
    SetActive(_uniformPanel, listsUniforms);
    SetActive(_teamDescriptionPanel, !listsUniforms);
    if (!listsUniforms) {
        ResetUniformMenu();
    }
}

void TeamPanel::SetPanelVisibility(bool visible) {
    // Hiding destroys the logo instance but keeps the template, so showing the panel again makes a
    // new instance from it.
    if (_logo3DPrefab) {
        ShowLogo(visible ? _logo3DPrefab : nullptr);
    }
    // The state stays eUniformNav, so after the panel is shown again the list has to be filled
    // anew with SetUniformMenu.
    if (!visible && State == PlayerState::eUniformNav) {
        ResetUniformMenu();
    }
    GetNode().SetActive(visible);
}

// The old instance goes before the new one is made, so the panel holds at most one. A null
// template or a missing container leaves it with none.
void TeamPanel::ShowLogo(const Logo& logo) {
    engine::Destroy(_instantiatedLogo.Get());
    _instantiatedLogo = logo && _teamLogoContainer ? logo->Instantiate(_teamLogoContainer) : nullptr;
}

void TeamPanel::SetPanelColor(const engine::Color& color) const {
    if (_panelRenderer) {
        _panelRenderer->OwnMaterial()->SetMainColor(color);
    }
}

void TeamPanel::SetDescription(const TeamData* team, const Logo& logo) {
    if (team == nullptr) {
        ResetDescription();
        return;
    }
    // The random entry has a caption in place of a name, and a blank city.
    SetLabel(_teamName, team->IsRandom() ? UILocalization::kRandomizeTeam() : engine::ToUpper(team->TeamName()));
    SetLabel(_teamCity, team->IsRandom() ? "" : team->TeamCity());
    SetPanelColor(team->TeamColor());
    Set3DLogo(logo);
}

void TeamPanel::SetDescription(const TeamData& team) {
    // The random entry names no club, and a club may be missing from the art: such an entry shows no logo.
    const auto& art = TeamAssets::Instance()->Teams();
    const int club = engine::ToInt(team.Team());
    // With 30 clubs in the art, number 29 gets its logo, while -1 and 30 get none. The signed size
    // keeps a negative number from passing as a large one.
    const Logo logo = club >= 0 && club < std::ssize(art) ? art[club].Logo3D() : nullptr;
    SetDescription(&team, logo);
    // Has to come after the call above, which ends in Set3DLogo and clears the remembered
    // template.
    _logo3DPrefab = logo;
}

void TeamPanel::ResetDescription() {
    ResetTeamDescription();
    SetPanelColor(kEmptyTeamPanelColor);
}

void TeamPanel::ResetTeamDescription() {
    SetLabel(_teamName, "");
    SetLabel(_teamCity, "");
    Reset3DLogo();
}

void TeamPanel::Set3DLogo(const Logo& logo) {
    ShowLogo(logo);
    // Without a template SetPanelVisibility leaves the logo alone. The overload that wants its
    // logo to return sets the template again afterwards.
    _logo3DPrefab = nullptr;
}

void TeamPanel::Reset3DLogo() {
    Set3DLogo(nullptr);
}

void TeamPanel::SetUniformText() const {
    // Borrows the city label. ResetUniformText only blanks it, so the city returns with the next
    // SetDescription.
    SetLabel(_teamCity, UILocalization::kUniformSelection());
}

void TeamPanel::ResetUniformText() const {
    SetLabel(_teamCity, "");
}

void TeamPanel::SetReadyFlag(bool isReady, bool isAnimated) const {
    if (!isAnimated) {
        SetActive(_readyPanel, isReady);
    }
}

void TeamPanel::SetPlayerName(const std::string& name, const engine::Color& color) const {
    if (_playerTag) {
        _playerTag->SetText(name);
        _playerTag->SetColor(color);
    }
}

void TeamPanel::SetPlayerNameVisibility(bool visible) const {
    if (_playerTag) {
        _playerTag->GetNode().SetActive(visible);
        SetActive(_playerNamePiece, visible);
    }
}

void TeamPanel::SetTeamSide(TeamSide side) {
    _teamSideValue = side;
    // Any side other than None and Home reads as away.
    SetLabel(_teamSide,
             side == TeamSide::None ? "" : engine::Localize(side == TeamSide::Home ? "TeamHome" : "TeamAway"));
}

void TeamPanel::SetTeamSideVisibility(bool visible) const {
    if (_teamSide) {
        _teamSide->GetNode().SetActive(visible);
    }
}

void TeamPanel::SetLockInfo(const std::string& text) const {
    SetLabel(_lockInfoTitle, engine::ToUpper(UILocalization::kZarvoChallenge()));
    SetLabel(_lockInfoSubtitle, UILocalization::kHowToUnlock());
    SetLabel(_lockInfo, text);
}

// When no opponent was found the panel stays exactly as it is. Other states first clear the ranked
// texts, and for most that is all. The initial and searching states also empty the club
// description and hide the player's name and the side; nothing here shows those two again, so the
// caller has to.
void TeamPanel::SetRankedDescription(TeamSelectionView::eRankedState state) {
    using enum TeamSelectionView::eRankedState;
    if (state == eNoOpponentFound) {
        return;
    }
    ResetRankedDescription();
    if (state != eInitial && state != eLookingForOpponent) {
        return;
    }
    ResetDescription();
    SetPlayerNameVisibility(false);
    SetTeamSideVisibility(false);
    if (state == eInitial) {
        SetLabel(_rankedModeTitle, UILocalization::kOnlineRankedModeTitle_ConsoleB());
        SetLabel(_rankedModeDescription, UILocalization::kOnlineRankedModeDescription_ConsoleB());
    } else {
        SetLabel(_rankedLookingForOpponent, UILocalization::kOnlineRankedLookingForOpponent());
        SetActive(_rankedLookingForOpponentIcon, true);
    }
}

void TeamPanel::ResetRankedDescription() const {
    for (engine::Label* label : {_rankedModeTitle, _rankedModeDescription, _rankedLookingForOpponent}) {
        SetLabel(label, "");
    }
    SetActive(_rankedLookingForOpponentIcon, false);
}

void TeamPanel::SetGamerTag(const std::string& tag, std::shared_ptr<engine::Texture> picture) const {
    SetActive(_gamerTagContainer, true);
    SetLabel(_gamerTagLabel, tag);
    // Without a picture only the tag changes, and the picture widget keeps what it had.
    if (picture && _gamerTagTexture) {
        _gamerTagTexture->GetNode().SetActive(true);
        _gamerTagTexture->SetTexture(std::move(picture));
    }
}

void TeamPanel::SetUniformMenu(const TeamData& team, Device device, bool isHome, int selectedId, bool) {
    // An earlier list is dropped first, so its rows and the navigation entries pointing to them
    // are not mixed with the new ones.
    ResetUniformMenu();
    _uniformScrollList = std::make_unique<UIScrollList<UniformSelectionData>>(*_uniformPanel, *_uniformRendererPrefab,
                                                                              kUniformListSlots, kUniformButtonDelta);
    _uniformScrollList->SetData(UniformsForSide(team.UniformsData(), isHome));
    _uniformScrollList->ScrollingDuration = kScrollingDuration;
    _uniformScrollList->OnScrollListEvent.Add(this, &TeamPanel::OnScrollListEvent);
    // The list works by position, not by id, so the id is converted once and the result serves
    // both the list's index and the marks.
    const int selected = SidePositionOfUniform(selectedId);
    _uniformScrollList->SetSelectedIndex(selected);
    _uniformNav.clear();
    const auto& rows = _uniformScrollList->Renderers();
    for (const auto& row : rows) {
        _uniformNav.push_back({&row->GetNode()});
    }
    // The side's uniform is marked whether or not it is locked; only a choice made in the list is refused.
    for (int place = 0; place < std::ssize(rows); ++place) {
        if (auto* row = dynamic_cast<UIUniformRenderer*>(rows[place].Get())) {
            row->SetSelected(place == selected);
        }
    }
    _currentDevice = device;
}

void TeamPanel::ResetUniformMenu() {
    // These pointers lead to nodes of the list's rows, so they are cleared before the list goes.
    _uniformNav.clear();
    if (_uniformScrollList) {
        // The member is already null while Invalidate runs, so code called from there finds no
        // open list. The list itself lives until the end of this statement.
        std::exchange(_uniformScrollList, nullptr)->Invalidate();
    }
}

// Takes a position in the list, not an id, and needs an open list. If entry 2 is locked and row 0
// is marked, index 2 clears row 2 and leaves row 0 marked; index 1, unlocked, marks row 1 and
// clears the others. An index of -1 clears every mark.
void TeamPanel::SetVisualUniformSelection(int index) const {
    const auto& entries = _uniformScrollList->Data();
    const auto& rows = _uniformScrollList->Renderers();
    if (index >= 0 && index < std::ssize(entries) && entries[index].IsLocked) {
        // A locked uniform is never shown as chosen, and the side keeps the one it had.
        if (auto* row = index < std::ssize(rows) ? dynamic_cast<UIUniformRenderer*>(rows[index].Get()) : nullptr) {
            row->SetSelected(false);
        }
        return;
    }
    for (int place = 0; place < std::ssize(rows); ++place) {
        if (auto* row = dynamic_cast<UIUniformRenderer*>(rows[place].Get())) {
            row->SetSelected(place == index);
        }
    }
}

// Gives -1 both when no list is open and when the uniform is not in it, so callers need no
// separate check. If a uniform were listed twice, the first entry would count.
int TeamPanel::PositionOf(eUniform uniform) const {
    if (!_uniformScrollList) {
        return -1;
    }
    const auto& entries = _uniformScrollList->Data();
    const auto found = std::ranges::find(entries, uniform, &UniformSelectionData::Uniform);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

engine::Node* TeamPanel::GetButtonFromUniform(eUniform uniform) const {
    const int position = PositionOf(uniform);
    return position < 0 ? nullptr : &_uniformScrollList->Renderers()[position]->GetNode();
}

// Translates a uniform into the id that the events carry, which need not equal its position in the
// list.
int TeamPanel::GetUniformIdFromUniform(eUniform uniform) const {
    const int position = PositionOf(uniform);
    return position < 0 ? -1 : _uniformScrollList->Data()[position].Id;
}

void TeamPanel::OnScrollListEvent(eScrollListEvents event, Device device, int index) {
    if (event != eScrollListEvents::ItemFocused && event != eScrollListEvents::ItemSelected) {
        return;
    }
    // A copy, so the entry stays valid even if a listener rebuilds or drops the list while an
    // event is being raised.
    const UniformSelectionData entry = _uniformScrollList->Data().at(index);
    if (event == eScrollListEvents::ItemFocused) {
        // The figure tries a locked uniform on too, beside the notice of how to unlock it.
        SetLockInfoPanelVisibility(entry.IsLocked);
        if (entry.IsLocked) {
            SetLockInfo(engine::Localize("LockedUniformDescription" + engine::EnumName(entry.Uniform)));
        }
        // Focus alone already counts as a change, so listeners get the same id from both events,
        // the change first.
        OnUniformChanged.Raise(*this, entry.Id);
        OnUniformFocused.Raise(*this, entry.Id);
        return;
    }
    // Runs before the lock check because it handles both cases: a locked row loses its own mark,
    // an unlocked one becomes the only marked row.
    SetVisualUniformSelection(index);
    if (entry.IsLocked) {
        UISound::Play(UISound::SoundType::eError, UISound::SoundEvent::eGeneric);
        // No event is raised for a refused choice, only the error sound.
        return;
    }
    OnUniformChanged.Raise(*this, entry.Id);
}

void TeamUniformPanels::DisableSpotsLight() {
    for (engine::Node* light : SpotLights) {
        SetActive(light, false);
    }
}

}  // namespace game
