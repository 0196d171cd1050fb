/*
 * Drives two status widgets by switching scene nodes and rewriting their captions. On the join
 * plate, joining swaps one half for the other, while readiness rewrites the caption, backing and
 * button of the joined half; both paths end by placing the button icons again. The online display
 * switches its parts through one shared function, and the two kinds of search then choose their
 * own text.
 */
#include "game/ui/screens/preparation/widgets/player_status_displays.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

namespace {

constexpr engine::Color kPlateTextColor = engine::Color::FromRgb(0xE2E2E2);
constexpr int kJoinedSpriteSpacing = 2;
constexpr int kNotJoinedSpriteSpacing = 27;

/// `direction` is 1 for the right and -1 for the left.
void PlaceBesideCaption(const engine::Sprite& icon, const engine::Label& caption, int direction, int spacing) {
    // Only x changes, so the icon keeps its height and depth. Both positions are local, so icon
    // and caption need the same parent frame. For a caption 100 wide at x 0, direction -1 with
    // spacing 2 gives -52, and direction 1 with spacing 27 gives 77.
    engine::Vec3 position = icon.GetNode().LocalPosition();
    const int middle = static_cast<int>(caption.GetNode().LocalPosition().x);
    position.x = static_cast<float>(middle + direction * (caption.Width() / 2 + spacing));
    icon.GetNode().SetLocalPosition(position);
}

}  // namespace

ENGINE_TYPE(PlayerStateIndicator, engine::Component) {
    ENGINE_FIELD(_playerJoinedObj);
    ENGINE_FIELD(_playerNotJoinedObj);
    ENGINE_FIELD(_playerJoinedLabel);
    ENGINE_FIELD(_playerNotJoinedLabel);
    ENGINE_FIELD(_playerJoinedBacking);
    ENGINE_FIELD(_playerJoinedInputSprite);
    ENGINE_FIELD(_playerNotJoinedInputSprite);
    type.Method("SetPlayerJoined", &PlayerStateIndicator::SetPlayerJoined);
    type.Method("SetPlayerReady", &PlayerStateIndicator::SetPlayerReady);
    type.Method("Setup", &PlayerStateIndicator::Setup);
    type.Method("PositionIcons", &PlayerStateIndicator::PositionIcons);
}

ENGINE_TYPE(TeamSelectMultiplayerStatusDisplay, engine::Component) {
    using Display = TeamSelectMultiplayerStatusDisplay;
    ENGINE_FIELD(_statusOverlay);
    ENGINE_FIELD(_loadingWheel);
    ENGINE_FIELD(_statusBacking);
    ENGINE_FIELD(_statusLabel);
    type.Method("SearchingFor_RankedOpponent", &Display::SearchingFor_RankedOpponent);
    type.Method("SearchingFor_FriendlyOpponent", &Display::SearchingFor_FriendlyOpponent);
    type.Method("StopSearchingFor_Opponent", &Display::StopSearchingFor_Opponent);
}

void PlayerStateIndicator::OnCreate() {
    // The invitation is written once here; later state changes rewrite only the joined half's
    // caption.
    _playerNotJoinedLabel->SetText(engine::ToUpper(engine::FormatText(engine::Localize("P2Join"), "{0}")));
}

void PlayerStateIndicator::SetPlayerJoined(bool isJoined) {
    _playerNotJoinedObj->SetActive(!isJoined);
    _playerJoinedObj->SetActive(isJoined);
    PositionIcons();
}

void PlayerStateIndicator::SetPlayerReady(bool isReady) {
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(SetupAtEndOfFrame(isReady));
    } else {
        // An inactive plate takes the new state at once instead of going through the routine.
        Setup(isReady);
    }
}

// The flag is taken by value, so the routine still holds the state of its own call when the frame
// ends.
engine::Routine PlayerStateIndicator::SetupAtEndOfFrame(bool isReady) {
    co_await engine::EndOfFrame();
    Setup(isReady);
}

void PlayerStateIndicator::Setup(bool isReady) {
    _playerJoinedLabel->SetText(engine::ToUpper(engine::Localize(isReady ? "ReadyLabel" : "SelectTeamLabel")));
    _playerJoinedLabel->SetColor(kPlateTextColor);
    _playerJoinedInputSprite->GetNode().SetActive(!isReady);
    _playerJoinedBacking->SetSpriteName(isReady ? "MainButtonReady" : "MainButtonSelected");
    // Has to follow the new text, because the icon's place is worked out from the caption's width.
    PositionIcons();
}

void PlayerStateIndicator::PositionIcons() {
    PlaceBesideCaption(*_playerNotJoinedInputSprite, *_playerNotJoinedLabel, 1, kNotJoinedSpriteSpacing);
    PlaceBesideCaption(*_playerJoinedInputSprite, *_playerJoinedLabel, -1, kJoinedSpriteSpacing);
}

void PlayerStateIndicator::SetPlatformAtlas(const std::shared_ptr<engine::Atlas>& atlas) const {
    for (engine::Sprite* icon : {_playerJoinedInputSprite, _playerNotJoinedInputSprite}) {
        icon->SetAtlas(atlas);
        // The size is taken again after the swap, since another atlas may hold the same icon at a
        // different size.
        icon->UseNativeSize();
    }
}

void TeamSelectMultiplayerStatusDisplay::SearchingFor_RankedOpponent() {
    Show(true, true);
    _statusLabel->SetKey("Ranked_Searching");
}

void TeamSelectMultiplayerStatusDisplay::SearchingFor_FriendlyOpponent() {
    Show(true, false);
    _statusLabel->SetKey("Friendly_WaitingForOpponent");
}

// The wheel has its own flag: a ranked search turns it on, a friendly wait shows everything else
// without it, and hiding the whole display takes false for both.
void TeamSelectMultiplayerStatusDisplay::Show(bool isShown, bool withWheel) const {
    _statusOverlay->SetActive(isShown);
    _statusBacking->GetNode().SetActive(isShown);
    _statusLabel->GetNode().SetActive(isShown);
    _loadingWheel->SetActive(withWheel);
}

}  // namespace game
