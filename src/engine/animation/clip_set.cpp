/*
 * Turns a set of animation clips into one binary file and back, and finds a clip in it by name.
 * `ToBytes` and `FromBytes` walk the same sequence of counts, JSON and samples, and nothing in the
 * file marks where a list begins, so a change of order in one needs the same change in the other.
 * The reader takes bytes off the front of what is left and checks each size first. While it reads,
 * two maps from raw bytes to samples let the joints of all the clips share equal tracks.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_loader.h"

namespace engine {
namespace {

// The file: this signature, the number of clips, and for each its JSON, its root samples and its joints' samples.
// Every list starts with its length as 32 bits.
constexpr std::string_view kClipSetSignature = "CLIPS001";
// Counts and samples are copied to and from the file as they lie in memory, without swapping
// bytes, so the format is little-endian.
static_assert(std::endian::native == std::endian::little);

/// Tells lists of samples apart by their length and a few words spread along them. Lists that differ differ nearly
/// everywhere, and the map compares the whole of those that agree here: a hash of every byte read each list again.
struct SampledBytesHash {
    static constexpr std::size_t kWords = 8;
    static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;

    std::size_t operator()(std::string_view bytes) const {
        if (bytes.size() < kWords * sizeof(std::uint64_t)) {
            return std::hash<std::string_view>{}(bytes);
        }
        // The last word starts at `7 * stride`, which is at most `size - 8`, so no read passes the
        // end. For 100 bytes the stride is 92 / 7 = 13, and the last word covers bytes 91 to 98.
        const std::size_t stride = (bytes.size() - sizeof(std::uint64_t)) / (kWords - 1);
        std::uint64_t hash = bytes.size();
        for (std::size_t index = 0; index < kWords; ++index) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + index * stride, sizeof(word));
            hash = (hash ^ word) * kMultiplier;
        }
        // Multiplying carries differences only towards the higher bits; this folds them back into
        // the low half.
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
};

// The keys are views into the bytes being read, so a map must not outlive them.
template <class T>
using SamplesByBytes = std::unordered_map<std::string_view, TrackSamples<T>, SampledBytesHash>;

class ClipSetWriter {
public:
    void Count(std::size_t count) {
        const auto narrow = static_cast<std::uint32_t>(count);
        bytes.append(reinterpret_cast<const char*>(&narrow), sizeof(narrow));
    }

    template <class List>
    void Write(const List& list) {
        const std::span values(list);
        Count(values.size());
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
    }

    template <class T>
    void Write(const TrackSamples<T>& samples) {
        Write(samples.Span());
    }

    std::string bytes{kClipSetSignature};
};

class ClipSetReader {
public:
    ClipSetReader(std::string_view bytes, ReadContext& context) : _rest(bytes), _context(context) {
        if (Take(kClipSetSignature.size()) != kClipSetSignature) {
            context.Fail("not a clip set");
        }
    }

    /// Checked against what is left of the file, given the least that an item takes.
    std::size_t Count(std::size_t itemBytes) {
        std::uint32_t count = 0;
        std::memcpy(&count, Take(sizeof(count)).data(), sizeof(count));
        // Checked before the caller resizes its list, so that a corrupt count ends in a failure
        // and not in a huge allocation.
        Require(count * itemBytes);
        return count;
    }

    template <class List>
    void Read(List& list) {
        list.resize(Count(sizeof(list[0])));
        std::ranges::copy(Take(list.size() * sizeof(list[0])), reinterpret_cast<char*>(list.data()));
    }

    /// A list of samples that the file holds more than once is read once and shared.
    template <class T>
    void Read(TrackSamples<T>& samples, SamplesByBytes<T>& read) {
        const std::size_t count = Count(sizeof(T));
        const std::string_view bytes = Take(count * sizeof(T));
        const auto [found, isNew] = read.try_emplace(bytes);
        if (isNew) {
            // Copied into a vector because the file's bytes need not be aligned for `T`, and the
            // samples have to outlast them.
            std::vector<T> values(count);
            std::ranges::copy(bytes, reinterpret_cast<char*>(values.data()));
            found->second = std::move(values);
        }
        samples = found->second;
    }

private:
    void Require(std::size_t size) const {
        if (size > _rest.size()) {
            _context.Fail("the clip set is cut short");
        }
    }

    std::string_view Take(std::size_t size) {
        Require(size);
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    std::string_view _rest;
    ReadContext& _context;
};

const AssetLoader kClipSetLoader(".clips", [](const AssetFile& file) -> std::shared_ptr<Asset> {
    AssetReadContext context(file);
    // `FromBytes` holds views of the bytes only while it runs, so nothing has to keep them
    // afterwards.
    return ClipSet::FromBytes(file.ReadBytes(), context);
});

}  // namespace

std::shared_ptr<ClipSet> ClipSet::FromBytes(std::string_view bytes, ReadContext& context) {
    auto set = std::make_shared<ClipSet>();
    ClipSetReader reader(bytes, context);
    SamplesByBytes<Quat> rotations;
    SamplesByBytes<Vec3> positions;
    // A clip takes at least the 32-bit length of its JSON, hence four bytes as the lower bound for
    // each.
    set->clips.resize(reader.Count(sizeof(std::uint32_t)));
    for (std::shared_ptr<AnimationClip>& clip : set->clips) {
        clip = std::make_shared<AnimationClip>();
        std::string text;
        reader.Read(text);
        clip->Read(Json::Parse(text), context);
        clip->SetName(clip->name);
        reader.Read(clip->root.positions);
        reader.Read(clip->root.yaws);
        clip->joints.resize(reader.Count(sizeof(std::uint32_t)));
        for (JointTrack& track : clip->joints) {
            reader.Read(track.rotations, rotations);
            reader.Read(track.positions, positions);
        }
    }
    return set;
}

std::string ClipSet::ToBytes() const {
    ClipSetWriter writer;
    writer.Count(clips.size());
    for (const auto& clip : clips) {
        writer.Write(clip->ToJson().Dump());
        writer.Write(clip->root.positions);
        writer.Write(clip->root.yaws);
        writer.Count(clip->joints.size());
        for (const JointTrack& track : clip->joints) {
            writer.Write(track.rotations);
            writer.Write(track.positions);
        }
    }
    // A member of a local is not moved by a plain return; without the move all the bytes would be
    // copied.
    return std::move(writer.bytes);
}

// Where several clips have the name, the first in the set is found; null when none has it.
std::shared_ptr<AnimationClip> ClipSet::Find(std::string_view clipName) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->name == clipName; });
    return found == clips.end() ? nullptr : *found;
}

std::shared_ptr<Asset> ClipSet::FindPart(std::string_view name, const ClassFilter& filter) {
    return Find(name);
}

}  // namespace engine
