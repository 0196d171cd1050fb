/*
 * Logs flags as 32 binary digits; the unsigned cast keeps negative values from printing a minus
 * sign.
 */
#include "utils/containers/flags.h"

#include "engine/core/log.h"

namespace utils {

void Flags::DebugPrintFlag(int flags) {
    engine::LogInfo("{0:032b}", static_cast<std::uint32_t>(flags));
}

}  // namespace utils
