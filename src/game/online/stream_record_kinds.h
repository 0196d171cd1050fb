#pragma once

#include <string_view>
#include <vector>

namespace game {

/// Every kind of record that the devices stream. A record names itself in `kStreamName`, beside its field list, and is
/// registered by the writing of it (`WriteStreamRecord`), so that no kind that is streamed can be missing here.
class StreamRecordKinds {
public:
    /// In order.
    static std::vector<std::string_view> Names();

    template <class Record>
    static bool Add() {
        Register(Record::kStreamName);
        return true;
    }

private:
    static void Register(std::string_view name);
};

/// Registers `Record` once, before the game begins, wherever a writing of it is compiled.
template <class Record>
inline const bool kStreamRecordRegistered = StreamRecordKinds::Add<Record>();

}  // namespace game
