/*
 * Shows the names and pictures of one or two players on a panel that fades away when something
 * else needs its corner. Slot 0 is the main user, slot 1 the second user or online opponent.
 * Session events lead to UpdateGamerInfo, which fills a slot, while the animator's current state
 * decides whether showing, hiding or a change of players plays anything. OnUpdate does the fading
 * and puts up pictures that GetTextureFromURI has left in _waitingPictures. Initialize subscribes
 * to the events, so the panel does not follow the session until that has run.
 */
#include "game/ui/screens/main_menu/gamer_info_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/net/http_request.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/loading_icon_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

constexpr std::size_t kMostPictureBytes = std::size_t{4} << 20;
/// Pixels of a side of a player's picture.
constexpr int kPictureSide = 64;
/// How long it takes to fade out of the way, and back.
constexpr float kStepAsideSeconds = 0.2f;
/// How often it looks whether a screen's prompts reach into its corner, in seconds.
constexpr float kPromptCheckSeconds = 0.25f;

}  // namespace

ENGINE_TYPE(GamerInfo) {
    ENGINE_FIELD(Tag);
    ENGINE_FIELD(Picture);
}

ENGINE_TYPE(GamerInfoPanel, SegmentUIView) {
    ENGINE_FIELD(_gamerInfo);
    ENGINE_FIELD(_viewInfoBar);
    ENGINE_FIELD(_animator);
    ENGINE_FIELD(_defaultLogo);
}

void GamerInfoPanel::OnCreate() {
    // Hidden by its animator's first state until the main menu shows it.
    _gamerInfo[0].Picture->SetTexture(_defaultLogo);
    // The pill is optional: without it IsCrowdedByPrompts has no corner to measure and answers
    // false.
    if (engine::Node* pill = GetNode().FindDescendant("Pill")) {
        _pill = pill->GetComponent<engine::Widget>();
    }
}

engine::Routine GamerInfoPanel::Initialize() {
    // The profiles may not exist yet when this starts, so their presence is tested before their
    // readiness, and nothing is subscribed to until both hold.
    co_await engine::Until([] { return UISession::Profiles() != nullptr && UISession::Profiles()->IsReady(); });
    Session& session = Session::Current();
    session.OnNewAddUser.Add(this, &GamerInfoPanel::HandleNewAddUser);
    session.OnReady.Add(this, &GamerInfoPanel::HandleSessionReady);
    session.ProfileCollection()->OnMainUserChanged.Add(this, [this](framework::ProfilePtr) {
        UpdateGamerInfo(0, UISession::MainUser());
        ShowGamerInfo();
    });
    HideGamerInfo();
    Input().AddEventReceiver(UIInputType::START, this, &GamerInfoPanel::HandleStartInput);
}

// Tells OnUpdate whether to fade the panel out. GlobalData is tested for validity before its
// instance is read, and a match or a loading icon settles the answer without a look at the
// prompts. Between two looks the last answer stands, so a new prompt may go unnoticed for up to
// about 0.25 seconds.
bool GamerInfoPanel::IsSteppingAside() {
    // The derby's play keeps the menus' phase, but it is a match to the eye.
    if (!GlobalData::IsValid() || GlobalData::Instance()->GamePhase != eGamePhase::IN_MENUS ||
        framework::GameHooks::Get().isHomeRunDerbyContext() || ModelMgr::Instance().Alerts().LoadingIcon().Visible()) {
        return true;
    }
    // The screens' prompts come and go with their screens; a look now and then is enough.
    if (engine::Time::Real() >= _nextPromptCheck) {
        _nextPromptCheck = engine::Time::Real() + kPromptCheckSeconds;
        _isCrowded = IsCrowdedByPrompts();
    }
    return _isCrowded;
}

// Compares the pill's world rectangle with those of the labels and sprites under the prompt and
// navigation bars of the scene. Empty texts and sprites with an alpha of 0 cannot be seen, so they
// do not count.
bool GamerInfoPanel::IsCrowdedByPrompts() const {
    if (!_pill) {
        return false;
    }
    const engine::UiRect corner = _pill->WorldRect();
    // A prompt drawn as a button for the mouse reaches further than its text: its face is as much a part of it.
    const auto reaches = [&corner](const engine::Node& bar) {
        const auto overlaps = [&corner](const engine::Widget* part) { return part->WorldRect().Overlaps(corner); };
        return std::ranges::any_of(
                   bar.GetComponentsInChildren<engine::Label>(),
                   [&](const engine::Label* text) { return !text->Text().empty() && overlaps(text); }) ||
               std::ranges::any_of(bar.GetComponentsInChildren<engine::Sprite>(), [&](const engine::Sprite* face) {
                   return face->GetColor().a > 0.0f && overlaps(face);
               });
    };
    return std::ranges::any_of(engine::FindComponents<PromptManager>(),
                               [&](const PromptManager* bar) { return reaches(bar->GetNode()); }) ||
           std::ranges::any_of(engine::FindComponents<NavbarManager>(),
                               [&](const NavbarManager* bar) { return reaches(bar->GetNode()); });
}

void GamerInfoPanel::OnUpdate() {
    if (auto* widget = GetComponent<engine::Widget>()) {
        // A full fade takes 0.2 seconds of real time whatever the frame rate: a frame of 0.02
        // seconds moves the alpha by 0.1. The limits keep it between 0 and 1, and a change of
        // direction halfway goes on from the current alpha.
        const float step = engine::Time::RealDelta() / kStepAsideSeconds;
        widget->SetAlpha(IsSteppingAside() ? std::max(widget->Alpha() - step, 0.0f)
                                           : std::min(widget->Alpha() + step, 1.0f));
    }
    for (std::size_t slot = 0; slot < _gamerInfo.size(); ++slot) {
        if (_waitingPictures[slot]) {
            _gamerInfo[slot].Picture->SetTexture(std::exchange(_waitingPictures[slot], nullptr));
        }
    }
}

// The address is taken by value because the routine goes on after its caller has moved on. A
// failed download or a std::runtime_error while decoding is logged and leaves the slot's picture
// as it was. A good picture is brought to 64 by 64 pixels and waits for OnUpdate.
engine::Routine GamerInfoPanel::GetTextureFromURI(std::string url) {
    const std::unique_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(url, {.maxBytes = kMostPictureBytes});
    while (!request->Poll()) {
        co_await engine::NextFrame();
    }
    if (!request->Succeeded()) {
        framework::Log::Warning("The second player's picture did not come: {0}", request->Error());
        co_return;
    }
    try {
        const engine::Image picture = engine::Image::Decode(request->Bytes());
        _waitingPictures[1] = std::make_shared<engine::Texture>(picture.Resized(kPictureSide, kPictureSide));
    } catch (const std::runtime_error& error) {
        framework::Log::Warning("The second player's picture is not one: {0}", error.what());
    }
}

const std::shared_ptr<engine::Texture>& GamerInfoPanel::Picture(int index) const {
    return _gamerInfo.at(index).Picture->GetTexture();
}

bool GamerInfoPanel::ShowsTwoPlayers() {
    return GameSetup::Current().IsMultiplayer() || GameSetup::Current().IsLocalMultiplayer();
}

// Compares by name, so the enumerators must be spelled like the animator's states. Without an
// animator the answer is false for any list of states.
bool GamerInfoPanel::IsIn(std::initializer_list<eAnimation> states) const {
    return _animator && std::ranges::any_of(states, [this](eAnimation state) {
               return _animator->CurrentState().IsName(engine::EnumName(state));
           });
}

void GamerInfoPanel::Play(eAnimation state) {
    if (_animator) {
        _animator->Play(engine::EnumName(state));
    }
}

// A panel already in one of these states is left alone, so that repeated calls do not restart its
// animation. One that shows a single player is therefore not turned into two here;
// SetOpponentGamerTag takes that step.
void GamerInfoPanel::ShowGamerInfo() {
    using enum eAnimation;
    if (IsIn({show, showTwoPlayer, SinglePlayer, TwoPlayer})) {
        return;
    }
    if (ShowsTwoPlayers()) {
        MenuUtils::SetActive(_viewInfoBar, false);
    }
    Play(ShowsTwoPlayers() ? showTwoPlayer : show);
    std::ranges::for_each(GetComponentsInChildren<MatchTeamColor>(), &MatchTeamColor::UpdateColor);
}

void GamerInfoPanel::HideGamerInfo() {
    using enum eAnimation;
    if (!IsIn({hide, hideTwoPlayer})) {
        Play(ShowsTwoPlayers() ? hideTwoPlayer : hide);
    }
}

void GamerInfoPanel::RefreshGamerInfo() {
    UpdateGamerInfo(0, Session::Current().MainUser());
    UpdateGamerInfo(1, Session::Current().SecondaryUser());
    ShowGamerInfo();
}

void GamerInfoPanel::SecondPlayerJoined(const User*) {
    MenuUtils::SetActive(_viewInfoBar, false);
}

void GamerInfoPanel::SecondPlayerLeft() {
    using enum eAnimation;
    // Neither a second person nor an online opponent is named once he has gone.
    UpdateGamerInfo(1, nullptr);
    // The hide states are listed too, so a panel that was put away is also brought to
    // SinglePlayer.
    if (IsIn({TwoPlayer, showTwoPlayer, hide, hideTwoPlayer})) {
        Play(SinglePlayer);
    }
}

void GamerInfoPanel::SetOpponentGamerTag() {
    using enum eAnimation;
    // The name comes from the game setup and not from a User, so UpdateGamerInfo is not used. The
    // label has to be activated here, because that method deactivates it for a slot without a
    // profile.
    _gamerInfo[1].Tag->SetText(GameSetup::Current().OpponentGamerTag);
    _gamerInfo[1].Tag->GetNode().SetActive(true);
    // The menus showed one player before the opponent came: his name stands by his own picture, not run on from the
    // first name's.
    if (IsIn({show, SinglePlayer})) {
        Play(TwoPlayer);
    }
}

// A slot without a user or profile has its name hidden and its picture put back to the default
// logo. With a profile the picture is not touched and stays as it is.
void GamerInfoPanel::UpdateGamerInfo(int index, const User* user) {
    const GamerInfo& slot = _gamerInfo.at(index);
    const bool hasProfile = user != nullptr && user->Profile();
    slot.Tag->SetText(MenuComponent::GetUserName(user));
    slot.Tag->GetNode().SetActive(hasProfile);
    if (!hasProfile) {
        slot.Picture->SetTexture(_defaultLogo);
    }
}

// A user who is neither the main nor the secondary one has no slot and is passed over.
void GamerInfoPanel::HandleNewAddUser(User& user, bool isMainUser) {
    if (isMainUser || &user == Session::Current().SecondaryUser()) {
        UpdateGamerInfo(isMainUser ? 0 : 1, &user);
    }
}

void GamerInfoPanel::HandleSessionReady() {
    if (Session::Current().SecondaryUser() == nullptr) {
        SecondPlayerLeft();
    }
    RefreshGamerInfo();
}

// Opens the profile card in multiplayer when START goes down. Running play refuses it, but during
// a pause or in the menus the card may be shown.
bool GamerInfoPanel::HandleStartInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // On the way out of a match the phase still says so while the simulation is already gone.
    const bool isPlaying = GlobalData::Instance()->GamePhase == eGamePhase::IN_GAME && SimulationManager::IsValid() &&
                           !SimulationManager::Instance()->IsPaused();
    if (state != UIInputState::DOWN || !GameSetup::Current().IsMultiplayer() || isPlaying) {
        return false;
    }
    MultiplayerManager::ShowProfileCard(device, {});
    return true;
}

}  // namespace game
