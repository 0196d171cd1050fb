#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace game {

/// The version record that opens a saved file.
class IVersion {
public:
    virtual ~IVersion() = default;

    virtual void SetFrom(std::span<const std::uint8_t> stream) = 0;
    virtual void Serialize(std::span<std::uint8_t> stream) const = 0;
    virtual bool IsCompatible(const IVersion& olderVersion) const = 0;
};

/// A plain version number. Every readable number is compatible: records add fields without breaking old files.
class Version : public IVersion {
public:
    static constexpr int kInvalidVersion = std::numeric_limits<std::int32_t>::max();
    static constexpr int kSizeofVersion = 4;

    Version() = default;
    explicit Version(int number) : _version(number) {}

    void SetFrom(std::span<const std::uint8_t> stream) override;
    void Serialize(std::span<std::uint8_t> stream) const override;
    bool IsCompatible(const IVersion& olderVersion) const override;

    int Number() const { return _version; }
    std::string ToString() const { return std::to_string(_version); }

private:
    int _version = 0;
};

}  // namespace game
