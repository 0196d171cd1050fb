/*
 * Registers the fields of two commentary records by name, each record pairing a commentary type
 * with its clips or strings.
 */
#include "game/audio/commentary.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HitCommentaryProperty) {
    type.Field("commentaryType", &HitCommentaryProperty::commentaryType);
    type.Field("audioClips", &HitCommentaryProperty::audioClips);
}

ENGINE_TYPE(CommentaryProperty) {
    type.Field("commentaryType", &CommentaryProperty::commentaryType);
    type.Field("audioStrings", &CommentaryProperty::audioStrings);
}

}  // namespace game
