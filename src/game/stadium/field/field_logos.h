#pragma once

#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace game {

/// The logos that are painted on the grass for special games.
class FieldLogos : public engine::Component {
public:
    ENGINE_NESTED_ENUM(LogoType, OPENING_DAY, ALL_STAR_GAME, POST_SEASON, VEXA_SERIES);

    void ActivateLogo(LogoType eType) { Show(eType, true); }
    void DeActivateLogo(LogoType eType) { Show(eType, false); }
    void ToggleActive(LogoType eType);

private:
    ENGINE_DESCRIBED(FieldLogos);

    engine::Node* Logo(LogoType eType) const;
    void Show(LogoType eType, bool shown);

    std::vector<engine::Ref<engine::Node>> _logoList;
};

}  // namespace game
