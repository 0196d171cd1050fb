/*
 * Translates errors by member name, because equal names need not have equal numbers.
 */
#include "game/online/connection_error.h"

namespace game {

ConnectionError NetworkConnectionErrorExt::AsGameConnectionError(engine::NetworkError error) {
    // A number outside the enum has no name to look up.
    if (!engine::EnumFromInt<engine::NetworkError>(engine::ToInt(error))) {
        return ConnectionError::Unknown;
    }
    return engine::ParseEnum<ConnectionError>(engine::EnumName(error)).value_or(ConnectionError::Unknown);
}

}  // namespace game
