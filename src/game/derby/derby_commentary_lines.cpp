/*
 * Registers the two line-list structs with their fields, pairing a commentary type with the
 * strings to draw from.
 */
#include "game/derby/derby_commentary_lines.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HitCommentaryProperty) {
    ENGINE_FIELD(commentaryType);
    ENGINE_FIELD(audioClips);
}

ENGINE_TYPE(CommentaryProperty) {
    ENGINE_FIELD(commentaryType);
    ENGINE_FIELD(audioStrings);
}

}  // namespace game
