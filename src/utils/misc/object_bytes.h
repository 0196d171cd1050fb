#pragma once

#include "engine/core/data/value_type.h"
#include "engine/core/file.h"

/// Turns any value that a described field may have into bytes and back. No stored file or peer relies on the format.
namespace utils::Utilities {

template <class T>
engine::Bytes ObjectToBytes(const T& object) {
    const std::string text = engine::WriteValue(object).Dump();
    return {text.begin(), text.end()};
}

/// Throws when the bytes are not those of a T.
template <class T>
T BytesToObject(std::span<const std::uint8_t> bytes) {
    T object{};
    engine::ReadContext context("serialized object");
    engine::ReadValue(object, engine::Json::Parse(engine::AsText(bytes)), context);
    return object;
}

}  // namespace utils::Utilities
