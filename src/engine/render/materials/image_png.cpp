// Writing an image as PNG. The rows are filtered as the compressor reaches them and only the last stretch of the
// filtered stream that a match may refer back to is kept, so that a large picture costs little more than its encoded
// bytes: the probe writes many full-screen pictures, each at the moment when the match holds the most.
//
// The bytes are those of the PNG writer of stb_image_write at its default compression, which the game has always
// written (and whose pictures the recorded runs are compared against): the same choice of filter for each row, the
// same matches, one IDAT chunk.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/render/materials/image.h"

namespace engine {
namespace {

constexpr int kFilterKinds = 5;
constexpr int kHashBuckets = 16384;
/// The places of one hash that are searched for a match; twice as many are kept before the older half is dropped.
constexpr int kSearchedPlaces = 8;
constexpr int kKeptPlaces = 2 * kSearchedPlaces;
constexpr std::int64_t kWindow = 32768;
constexpr std::int64_t kLongestMatch = 258;
/// A place of the stream and the bytes of the longest match after the next place: all that one step reads ahead.
constexpr std::int64_t kLookAhead = kLongestMatch + 1;
/// Of the filtered stream, held at once; the window and the look-ahead are moved to its front when it is full.
constexpr std::size_t kStretchBytes = 256 * 1024;
/// Deflate's stored blocks hold at most this many bytes.
constexpr std::int64_t kStoredBlock = 32767;
constexpr std::uint32_t kAdlerModulus = 65521;
/// Bytes that can be summed before the sums of Adler-32 must be reduced.
constexpr int kAdlerRun = 5552;
constexpr std::uint8_t kColorTypeRgba = 6;
constexpr std::uint8_t kBitDepth = 8;
constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};

constexpr std::array<std::uint16_t, 30> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11,  13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51,  59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258, 259};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 31> kDistanceBase = {
    1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,    65,    97,    129,  193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32768};
constexpr std::array<std::uint8_t, 30> kDistanceExtraBits = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

std::uint8_t Paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// How the bytes of a row are predicted. The first row has no row above, and its Up, Average and Paeth filters read
/// that row as zeros: they come to None, half of Sub, and Sub.
enum class Prediction { None, Sub, Up, Average, Paeth, HalfLeft };

Prediction PredictionOf(int filter, int row) {
    constexpr std::array<Prediction, kFilterKinds> kBelowFirst = {Prediction::None, Prediction::Sub, Prediction::Up,
                                                                  Prediction::Average, Prediction::Paeth};
    constexpr std::array<Prediction, kFilterKinds> kFirst = {Prediction::None, Prediction::Sub, Prediction::None,
                                                             Prediction::HalfLeft, Prediction::Sub};
    return row == 0 ? kFirst[filter] : kBelowFirst[filter];
}

/// The row's bytes less their prediction. `above` is the row above, or null for the first.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, int bytes, Prediction prediction,
               std::uint8_t* out) {
    constexpr int kPixel = Image::kBytesPerPixel;
    for (int i = 0; i < bytes; ++i) {
        const int left = i >= kPixel ? row[i - kPixel] : 0;
        const int up = above != nullptr ? above[i] : 0;
        const int upLeft = above != nullptr && i >= kPixel ? above[i - kPixel] : 0;
        int predicted = 0;
        switch (prediction) {
            case Prediction::None:
                break;
            case Prediction::Sub:
                predicted = left;
                break;
            case Prediction::Up:
                predicted = up;
                break;
            case Prediction::Average:
                predicted = (left + up) >> 1;
                break;
            case Prediction::Paeth:
                predicted = Paeth(left, up, upLeft);
                break;
            case Prediction::HalfLeft:
                predicted = left >> 1;
                break;
        }
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

/// The picture's rows, each a filter byte and the filtered row, made as they are reached. Holds the bytes from a
/// place that the caller keeps to the furthest place that it has asked for.
class FilteredStream {
public:
    FilteredStream(int width, int height, const PngRowReader& readRow)
        : _readRow(readRow),
          _rowBytes(width * Image::kBytesPerPixel),
          _size(static_cast<std::int64_t>(_rowBytes + 1) * height),
          _row(_rowBytes),
          _above(_rowBytes),
          _candidate(_rowBytes) {
        _held.reserve(kStretchBytes);
    }

    std::int64_t Size() const { return _size; }
    /// Valid from the place kept to the end last reached.
    const std::uint8_t* At(std::int64_t place) const { return _held.data() + (place - _first); }
    std::uint32_t Adler() const { return (_adlerSums[1] << 16) | _adlerSums[0]; }

    /// Makes the bytes up to `end` (or the stream's end) readable, letting go of those before `keep`.
    void Reach(std::int64_t end, std::int64_t keep) {
        end = std::min(end, _size);
        while (_first + std::ssize(_held) < end) {
            if (_held.size() + _rowBytes + 1 > _held.capacity() && keep > _first) {
                _held.erase(_held.begin(), _held.begin() + (keep - _first));
                _first = keep;
            }
            AppendRow();
        }
    }

private:
    void AppendRow() {
        std::swap(_row, _above);
        _readRow(_nextRow, _row);
        const std::uint8_t* row = _row.data();
        const std::uint8_t* above = _nextRow > 0 ? _above.data() : nullptr;
        // The filter whose bytes sum to the least, as signed values; the first of equals.
        int best = 0;
        int bestSum = std::numeric_limits<int>::max();
        const std::size_t start = _held.size();
        _held.resize(start + 1 + _rowBytes);
        for (int filter = 0; filter < kFilterKinds; ++filter) {
            FilterRow(row, above, _rowBytes, PredictionOf(filter, _nextRow), _candidate.data());
            int sum = 0;
            for (const std::uint8_t byte : _candidate) {
                sum += std::abs(static_cast<int>(static_cast<std::int8_t>(byte)));
            }
            if (sum < bestSum) {
                bestSum = sum;
                best = filter;
                std::copy(_candidate.begin(), _candidate.end(), _held.begin() + static_cast<std::ptrdiff_t>(start) + 1);
            }
        }
        _held[start] = static_cast<std::uint8_t>(best);
        AddToAdler(std::span(_held).subspan(start));
        ++_nextRow;
    }

    void AddToAdler(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            _adlerSums[0] += byte;
            _adlerSums[1] += _adlerSums[0];
            if (++_adlerRun == kAdlerRun) {
                _adlerSums[0] %= kAdlerModulus;
                _adlerSums[1] %= kAdlerModulus;
                _adlerRun = 0;
            }
        }
        _adlerSums[0] %= kAdlerModulus;
        _adlerSums[1] %= kAdlerModulus;
    }

    const PngRowReader& _readRow;
    const int _rowBytes;
    const std::int64_t _size;
    int _nextRow = 0;
    /// The place in the stream of `_held[0]`.
    std::int64_t _first = 0;
    std::vector<std::uint8_t> _held;
    std::vector<std::uint8_t> _row;
    std::vector<std::uint8_t> _above;
    std::vector<std::uint8_t> _candidate;
    std::array<std::uint32_t, 2> _adlerSums = {1, 0};
    int _adlerRun = 0;
};

/// Deflate's bits, first bit lowest, appended to the bytes given.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : _out(out) {}

    void Add(std::uint32_t code, int bits) {
        _buffer |= code << _count;
        _count += bits;
        while (_count >= 8) {
            _out.push_back(static_cast<std::uint8_t>(_buffer));
            _buffer >>= 8;
            _count -= 8;
        }
    }
    /// Huffman codes go highest bit first.
    void AddReversed(std::uint32_t code, int bits) {
        std::uint32_t reversed = 0;
        for (int bit = 0; bit < bits; ++bit) {
            reversed = (reversed << 1) | ((code >> bit) & 1U);
        }
        Add(reversed, bits);
    }
    /// A symbol of the fixed literal and length code.
    void AddSymbol(int symbol) {
        if (symbol <= 143) {
            AddReversed(0x30 + symbol, 8);
        } else if (symbol <= 255) {
            AddReversed(0x190 + symbol - 144, 9);
        } else if (symbol <= 279) {
            AddReversed(symbol - 256, 7);
        } else {
            AddReversed(0xc0 + symbol - 280, 8);
        }
    }
    void PadToByte() {
        while (_count != 0) {
            Add(0, 1);
        }
    }

private:
    std::vector<std::uint8_t>& _out;
    std::uint32_t _buffer = 0;
    int _count = 0;
};

std::uint32_t HashOf(const std::uint8_t* bytes) {
    std::uint32_t hash = bytes[0] + (bytes[1] << 8) + (bytes[2] << 16);
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash & (kHashBuckets - 1);
}

std::int64_t MatchLength(const std::uint8_t* earlier, const std::uint8_t* here, std::int64_t limit) {
    std::int64_t length = 0;
    while (length < limit && length < kLongestMatch && earlier[length] == here[length]) {
        ++length;
    }
    return length;
}

/// The places of the stream where three bytes of one hash begin, oldest first.
struct HashBucket {
    int count = 0;
    std::array<std::int32_t, kKeptPlaces> places{};
};

/// One block of the fixed code, with a match looked for at each place that is not inside one.
void Compress(FilteredStream& stream, std::vector<std::uint8_t>& out) {
    BitWriter bits(out);
    bits.Add(1, 1);  // the final block
    bits.Add(1, 2);  // of the fixed code
    std::vector<HashBucket> buckets(kHashBuckets);
    const std::int64_t size = stream.Size();
    std::int64_t at = 0;
    while (at < size - 3) {
        stream.Reach(at + kLookAhead + 1, at - kWindow + 1);
        const std::uint8_t* here = stream.At(at);
        HashBucket& bucket = buckets[HashOf(here)];
        std::int64_t best = 3;
        std::int64_t bestPlace = -1;
        for (int i = 0; i < bucket.count; ++i) {
            if (bucket.places[i] > at - kWindow) {
                const std::int64_t length = MatchLength(stream.At(bucket.places[i]), here, size - at);
                if (length >= best) {
                    best = length;
                    bestPlace = bucket.places[i];
                }
            }
        }
        if (bucket.count == kKeptPlaces) {
            std::copy(bucket.places.begin() + kSearchedPlaces, bucket.places.end(), bucket.places.begin());
            bucket.count = kSearchedPlaces;
        }
        bucket.places[bucket.count++] = static_cast<std::int32_t>(at);

        // A longer match from the next place makes this byte a literal.
        if (bestPlace >= 0) {
            const HashBucket& next = buckets[HashOf(here + 1)];
            for (int i = 0; i < next.count; ++i) {
                if (next.places[i] > at - kWindow + 1 &&
                    MatchLength(stream.At(next.places[i]), here + 1, size - at - 1) > best) {
                    bestPlace = -1;
                    break;
                }
            }
        }

        if (bestPlace < 0) {
            bits.AddSymbol(*here);
            ++at;
            continue;
        }
        const std::int64_t distance = at - bestPlace;
        int code = 0;
        while (best > kLengthBase[code + 1] - 1) {
            ++code;
        }
        bits.AddSymbol(code + 257);
        if (kLengthExtraBits[code] != 0) {
            bits.Add(static_cast<std::uint32_t>(best - kLengthBase[code]), kLengthExtraBits[code]);
        }
        code = 0;
        while (distance > kDistanceBase[code + 1] - 1) {
            ++code;
        }
        bits.AddReversed(code, 5);
        if (kDistanceExtraBits[code] != 0) {
            bits.Add(static_cast<std::uint32_t>(distance - kDistanceBase[code]), kDistanceExtraBits[code]);
        }
        at += best;
    }
    stream.Reach(size, at);
    for (; at < size; ++at) {
        bits.AddSymbol(*stream.At(at));
    }
    bits.AddSymbol(256);  // the end of the block
    bits.PadToByte();
}

/// Blocks that hold the stream as it is, for a picture that the code would only make larger.
void Store(int width, int height, const PngRowReader& readRow, std::vector<std::uint8_t>& out) {
    FilteredStream stream(width, height, readRow);
    const std::int64_t size = stream.Size();
    for (std::int64_t at = 0; at < size;) {
        const std::int64_t length = std::min(size - at, kStoredBlock);
        const auto stored = static_cast<std::uint32_t>(length);
        out.push_back(at + length == size ? 1 : 0);
        for (const std::uint32_t half : {stored, ~stored}) {
            out.push_back(static_cast<std::uint8_t>(half));
            out.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        stream.Reach(at + length, at);
        out.insert(out.end(), stream.At(at), stream.At(at) + length);
        at += length;
    }
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc = (crc >> 8) ^ kTable[(byte ^ crc) & 0xFFU];
    }
    return ~crc;
}

/// Ends the chunk that began `start` bytes into `out` with its tag: sets its length and appends its check.
void CloseChunk(std::vector<std::uint8_t>& out, std::size_t start) {
    const std::size_t tag = start + 4;
    const auto length = static_cast<std::uint32_t>(out.size() - tag - 4);
    for (int i = 0; i < 4; ++i) {
        out[start + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    }
    AppendBigEndian(out, Crc32(std::span(out).subspan(tag)));
}

std::size_t OpenChunk(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    const std::size_t start = out.size();
    AppendBigEndian(out, 0);
    out.insert(out.end(), tag, tag + 4);
    return start;
}

}  // namespace

std::vector<std::uint8_t> Image::EncodePng() const {
    if (IsEmpty()) {
        throw std::runtime_error("the picture could not be encoded");
    }
    const auto rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    return EncodePngRows(width, height, [&](int row, std::span<std::uint8_t> out) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes, out.begin());
    });
}

std::vector<std::uint8_t> EncodePngRows(int width, int height, const PngRowReader& readRow) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("the picture could not be encoded");
    }
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    const std::size_t header = OpenChunk(out, "IHDR");
    AppendBigEndian(out, static_cast<std::uint32_t>(width));
    AppendBigEndian(out, static_cast<std::uint32_t>(height));
    out.insert(out.end(), {kBitDepth, kColorTypeRgba, 0, 0, 0});
    CloseChunk(out, header);

    const std::size_t data = OpenChunk(out, "IDAT");
    const std::size_t zlib = out.size();
    out.insert(out.end(), {0x78, 0x5e});  // a 32 KiB window, and the level of compression
    FilteredStream stream(width, height, readRow);
    Compress(stream, out);
    const std::int64_t size = stream.Size();
    const std::int64_t storedSize = size + 2 + ((size + kStoredBlock - 1) / kStoredBlock) * 5;
    if (std::ssize(out) - static_cast<std::int64_t>(zlib) > storedSize) {
        out.resize(zlib + 2);
        Store(width, height, readRow, out);
    }
    AppendBigEndian(out, stream.Adler());
    CloseChunk(out, data);

    CloseChunk(out, OpenChunk(out, "IEND"));
    return out;
}

}  // namespace engine
