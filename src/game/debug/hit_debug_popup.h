#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/hit_type.h"
#include "game/match/types/match_enums.h"

namespace game {

/// The values of the last swing, for the developers' window in the top-left corner, with a button that closes and
/// opens it. It keeps and shows them only while trajectories are shown.
class HitDebugPopup : public framework::ManagerSingleton<HitDebugPopup>, public HitDebug::Notes {
    ENGINE_DESCRIBED(HitDebugPopup);

public:
    /// Whether values are being kept.
    static bool IsRecording();
    bool KeepsValues() const override { return IsRecording(); }
    void Set(std::string_view keyword, std::string value) override {
        _values.insert_or_assign(std::string(keyword), std::move(value));
    }
    std::vector<std::string> Lines() const;
    bool IsClosed() const { return _closed; }
    const std::string& ButtonText() const { return _buttonText; }
    /// What the window's button does.
    void ToggleClosed();

    void Init() override;
    void DoDestroy() override;

private:
    void OnGui();

    std::map<std::string, std::string, std::less<>> _values;
    bool _closed = false;
    std::string _buttonText = "Close Hit Info";
    /// The debug pass, while the trajectories are shown.
    engine::Subscriptions _gui;
};

/// Fills the label on its node with a summary of the last batted ball.
class HUDDebugHitInfo : public engine::Component {
    ENGINE_DESCRIBED(HUDDebugHitInfo);

public:
    /// Six lines: timing, contact on the bat, quality, kind of hit, launch angle in degrees and exit speed in miles an
    /// hour, both rounded.
    static std::string HitInfoText(HitComponentQuality timing, HitComponentQuality location, HitQuality contactQuality,
                                   eHitType hitType, float launchAngle, float exitVelocity);

    /// Once the match is there: shows the label when the configuration asks for it, and follows the match's batted
    /// balls from then on, shown or not. Without a label it says so and gives up.
    void Init();

    void OnUpdate() override;

private:
    void UpdateHitInfo();
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
