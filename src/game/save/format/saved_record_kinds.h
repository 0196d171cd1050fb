#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/save/format/record_file.h"

namespace game {

/// Every kind of record that the game saves, nested ones too. The file that lists a record's fields registers it:
///
///     const bool kPlayerDataSaved = SavedRecordKinds::Add<PlayerData>();
///
/// so that whatever goes over every kind of record finds a new one without being told of it.
class SavedRecordKinds {
public:
    /// Reads a file that holds a record of the kind, with `witness` hearing the read when there is one, and returns
    /// the bytes of the record written again.
    using ReadAndWrite = std::vector<std::uint8_t> (*)(std::span<const std::uint8_t> bytes,
                                                       IBufferLengthWitness* witness);

    struct Kind {
        std::string_view name;
        ReadAndWrite readAndWrite;
    };

    /// In the order of their names.
    static std::vector<Kind> All();

    template <SavedRecord... T>
    static bool Add() {
        (Register({T::kTypeName, &ReadAndWriteRecord<T>}), ...);
        return true;
    }

private:
    template <SavedRecord T>
    static std::vector<std::uint8_t> ReadAndWriteRecord(std::span<const std::uint8_t> bytes,
                                                        IBufferLengthWitness* witness) {
        return EncodeRecord(*DecodeRecord<T>(bytes, witness));
    }

    static void Register(Kind kind);
};

}  // namespace game
