#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

struct HUDScoreboardPitcherDataInformation;

/// The card of a pitcher of record on the final scoreboard.
class PostGamePitcherPanel : public engine::Component {
public:
    void PopulateData(const HUDScoreboardPitcherDataInformation& data, bool isWinningPitcher, bool isSavePitcher,
                      bool showWinLossRecord) const;

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Decision;
    engine::Ref<engine::Label> Record;
    engine::Ref<engine::Label> StrikeOuts;
    engine::Ref<engine::Picture> Photo;

private:
    ENGINE_DESCRIBED(PostGamePitcherPanel);
};

}  // namespace game
