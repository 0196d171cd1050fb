#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace game {

class BaseCoach;

/// Puts two coaches of the side at bat in the coaches' boxes by first and by third base. Both clubs' pairs are dressed
/// once, as play first begins, when every player of the match has his looks; each half inning shows the pair of the
/// side that comes to bat. In the derby, and wherever no match is played, they stay hidden.
class BaseCoaches : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(BaseCoaches);

    void DressCoaches();

    /// By first base, then by third; of the home club and of the visitors.
    std::vector<engine::Ref<BaseCoach>> homeCoaches;
    std::vector<engine::Ref<BaseCoach>> awayCoaches;
    bool _isDressed = false;
};

}  // namespace game
