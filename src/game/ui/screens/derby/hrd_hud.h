#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyData;
class DerbyPitcher;
class MatchTeamColor;
struct DerbyTeamData;

/// What the HUD shows of one of the two contestants of the match.
struct HRD_HUDSlot {
    ENGINE_DESCRIBED(HRD_HUDSlot);

public:
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> longestDistance;
    engine::Ref<engine::Label> homeRuns;
    engine::Ref<engine::Node> controllerTag;
    engine::Ref<engine::Node> token;
    engine::Ref<engine::Label> uniqueID;
    engine::Ref<engine::Node> cpu;
    engine::Ref<MatchTeamColor> colorRef;
};

/// The heads-up display of a derby turn: the clock, the two contestants of the match with their home runs and
/// longest home run, their bonus marks, the swing feedback and the time-bonus banner.
class HRD_HUD : public engine::Component {
public:
    static constexpr std::string_view showBonus = "ShowBonus";
    static constexpr std::string_view hideBonus = "HideBonus";
    static constexpr std::string_view _userIcon = "[user]";

    void ShowEarlyIndicator();
    void ShowLateIndicator();
    void ShowInsideIndicator();
    void ShowOutsideIndicator();

    const std::string& TimerText() const;
    const std::array<int, 2>& BatterBonuses() const { return _batterBonuses; }

private:
    ENGINE_DESCRIBED(HRD_HUD);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnContextStart(std::shared_ptr<DerbyData> settings);
    void OnTurnStart(engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>);
    void OnTimeBonus();
    void OnGameEnd(bool earlyExit, std::shared_ptr<DerbyData> settings);
    void Refresh();
    void DrawBonusMarks(int slot, int count);
    void ShowIndicator(const engine::Ref<engine::Node>& indicator);
    HRD_HUDSlot& Slot(int index) { return index == 0 ? slot1 : slot2; }

    engine::Ref<engine::Label> timer;
    HRD_HUDSlot slot1;
    HRD_HUDSlot slot2;
    engine::Ref<engine::Node> SwingEarlyAnimator;
    engine::Ref<engine::Node> SwingLateAnimator;
    engine::Ref<engine::Node> SwingInsideAnimator;
    engine::Ref<engine::Node> SwingOutsideAnimator;
    std::vector<engine::Ref<engine::Node>> bonusMarkers;
    engine::Ref<engine::Node> plusThirty;

    bool timerInitted = false;
    std::array<int, 2> _batterBonuses{0, 0};
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
