#pragma once

#include "game/save/format/buffer_serializable.h"

namespace game {

/// How each season of a franchise ended.
// TODO(season): its contents and their stored form.
class SeasonSummary : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SeasonSummary";

    SeasonSummary() = default;
    explicit SeasonSummary(IBufferDeserializer&) {}
    void SerializeToBuffer(IBufferSerializer&) const override {}
};

}  // namespace game
