#pragma once

#include "game/data/global_settings.h"

namespace support {

/// Makes every thrower throw with the given hand for as long as it lives, as the developers' setting does.
class ForcedThrowingHand : public game::GlobalSettings {
public:
    explicit ForcedThrowingHand(game::eHandedness hand) : _hand(hand), _before(game::GlobalSettings::Installed()) {
        game::GlobalSettings::Install(this);
    }
    ~ForcedThrowingHand() override { game::GlobalSettings::Install(_before); }
    ForcedThrowingHand(const ForcedThrowingHand&) = delete;
    ForcedThrowingHand& operator=(const ForcedThrowingHand&) = delete;

    game::eHandedness ForcedBatterSide() const override {
        return _before != nullptr ? _before->ForcedBatterSide() : game::eHandedness::None;
    }
    game::eHandedness ForcedThrowerSide() const override { return _hand; }
    int RosterSize() const override { return _before != nullptr ? _before->RosterSize() : 0; }

private:
    game::eHandedness _hand;
    const game::GlobalSettings* _before;
};

}  // namespace support
