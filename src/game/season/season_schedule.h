#pragma once

#include "game/save/format/buffer_serializable.h"

namespace game {

/// The games of one season.
// TODO(season): its contents and their stored form.
class SeasonSchedule : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SeasonSchedule";

    SeasonSchedule() = default;
    explicit SeasonSchedule(IBufferDeserializer&) {}
    void SerializeToBuffer(IBufferSerializer&) const override {}
};

}  // namespace game
