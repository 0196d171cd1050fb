#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace framework {

using Bytes = std::vector<std::uint8_t>;
/// File contents are passed along several queues and callbacks without being copied. Null means "no data".
using BytesPtr = std::shared_ptr<const Bytes>;

inline BytesPtr ShareBytes(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

}  // namespace framework
