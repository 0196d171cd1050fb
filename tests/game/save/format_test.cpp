/*
 * Checks the binary record format of the saves by encoding small records, comparing sizes and
 * bytes, and reading them back. EncodeRecord runs a record's SerializeToBuffer, once to measure
 * and once to write, and DecodeRecord builds the record anew through its constructor that takes a
 * reader. Tests that need single bytes drive a BufferSerializer over a buffer of their own and
 * close it before reading. Many numbers rest on one layout: 8 bytes of versions, 4 of field count,
 * then headers of 3 bytes of id, 1 of type and, for texts and records, a size. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/format/record_file.h"
#include "game/save/options.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A record whose fields a test chooses.
struct Scratch : IBufferSerializable {
    static constexpr std::string_view kTypeName = "S";

    // There is no constructor that takes a reader, so a Scratch can be encoded but not decoded.
    explicit Scratch(std::function<void(IBufferSerializer&)> fields) : write(std::move(fields)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { write(writer); }

    // Runs anew on each pass over the record, so it has to write the same fields each time, or the
    // measured size would not fit the bytes. Whatever it captures by reference must outlive the
    // encoding.
    std::function<void(IBufferSerializer&)> write;
};

// One text under one id. The type name is stored in the file, so its single letter is part of the
// sizes expected below: a longer name would shift them all.
struct Note : IBufferSerializable {
    static constexpr std::string_view kTypeName = "N";

    explicit Note(std::string value) : text(std::move(value)) {}
    explicit Note(IBufferDeserializer& reader) : text(reader.ReadString("a"_id)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { writer.Write("a"_id, text); }

    std::string text;
};

// Each character takes six bits, its code less 64, filled in from the top of 24 bits: S is 19 and
// O is 15, so "SO" is 19 << 18 | 15 << 12 = 0x4CF000.
TEST(SaveFormat, FieldIdsPackAndPrint) {
    EXPECT_EQ("SO"_id, 0x4CF000);
    EXPECT_EQ("abcd"_id, 0x8628E4);
    EXPECT_EQ(FourCC::FromInt("abcd"_id), "abcd");
    // The 5 falls into the fourth slot while the second and third stay empty, and the id still
    // prints as "r". Shelf counts on this room in the low bits when it numbers its entries from
    // "a"_id upwards.
    EXPECT_EQ(FourCC::FromInt("r"_id + 5), "r");
    for (const char* bad : {"", "a1", "abcde"}) {
        EXPECT_THROW(FourCC::Generate(bad), BufferSerializationException) << bad;
    }
}

TEST(SaveFormat, FieldIdsTakeTheSixCharactersBetweenTheAlphabetsAndNameWhatTheyRefuse) {
    struct Case {
        std::string_view text;
        FieldId id;
    };
    for (const Case& c : {Case{"a", 0x840000}, Case{"z", 0xE80000}, Case{"A", 0x040000}, Case{"Ma", 0x361000},
                          Case{"_", 31 << 18}, Case{"`", 32 << 18}, Case{"[^", (27 << 18) | (30 << 12)}}) {
        EXPECT_EQ(FourCC::Generate(c.text), c.id) << c.text;
        EXPECT_EQ(FourCC::FromInt(c.id), c.text);
    }
    // Gives an empty string when nothing is thrown, so a text that is wrongly accepted fails the
    // comparison instead of passing unnoticed.
    const auto messageOf = [](std::string_view text) {
        try {
            FourCC::Generate(text);
        } catch (const BufferSerializationException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(messageOf(""), "FourCC character codes must be between 1 and 4 characters long: ");
    EXPECT_EQ(messageOf("abcde"), "FourCC character codes must be between 1 and 4 characters long: abcde");
    // A wrong length is reported with the whole text, a wrong character with that character alone.
    // The brace below would fit into six bits as 123 - 64 = 59, and is refused all the same.
    EXPECT_EQ(messageOf("a1"), "FourCC character codes need to be alphabetic: 1");
    EXPECT_EQ(messageOf("{"), "FourCC character codes need to be alphabetic: {");
}

TEST(SaveFormat, DefaultOptionsHaveTheBytesThatExistingFilesHave) {
    // Numbers are stored low byte first, so the id 0x4CF000 appears as 00 F0 4C, with the type in
    // the byte after it.
    Bytes start{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0xF0, 0x4C, 0x09, 0x90, 0x00, 0x15};
    const std::string_view name = "Game.SaveGame.Options";
    start.insert(start.end(), name.begin(), name.end());
    start.insert(start.end(), {0x0F, 0, 0, 0, 0x00, 0x00, 0xAC, 0x01});

    const Bytes file = EncodeRecord(Options());
    // Has to stop the test on failure, since the next line steps start.size() bytes, 48, into the
    // file. Past those 48 bytes the total size is all that is compared.
    ASSERT_EQ(file.size(), 162u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + start.size()), start);
}

// Sizes widen one short of what their bytes could hold. A text of 254 has a one-byte size and one
// of 255 a two-byte size, hence 283 and then 285 bytes. A record of 6 + 6 + 65522 = 65534 bytes
// keeps its two-byte size; one more text byte makes 65535 and brings the four-byte size of a
// LargeObject.
TEST(SaveFormat, LongTextsAndRecordsSwitchToWiderSizes) {
    struct Case {
        int textLength;
        eFieldType recordType;
        std::size_t fileSize;
    };
    // Besides its text the payload has 6 bytes of name and count, and the text's header of 5 or 6.
    for (const Case& c :
         {Case{0, eFieldType::Object, 29}, Case{254, eFieldType::Object, 283}, Case{255, eFieldType::Object, 285},
          Case{65522, eFieldType::Object, 12 + 6 + 65534}, Case{65523, eFieldType::LargeObject, 12 + 8 + 65535}}) {
        const Note note(std::string(c.textLength, 'x'));
        const Bytes file = EncodeRecord(note);
        EXPECT_EQ(file.size(), c.fileSize);
        // The record's header starts at byte 12 and its first three bytes are the id, which puts
        // the type at byte 15.
        EXPECT_EQ(static_cast<eFieldType>(file[15]), c.recordType);
        EXPECT_EQ(DecodeRecord<Note>(file)->text, note.text);
    }
    // Each character outside ASCII becomes one question mark, though it takes two bytes in UTF-8.
    // Were the size pass to count bytes, it would reserve 7 for this text where 5 are written.
    EXPECT_EQ(DecodeRecord<Note>(EncodeRecord(Note("Núñez")))->text, "N??ez");
    EXPECT_EQ(EncodeRecord(Note("Núñez")), EncodeRecord(Note("N??ez"))) << "the size pass counts a character once";
    // Unlike a record, a text has no wider form to switch to, and 70000 is more than a two-byte
    // size can express.
    EXPECT_THROW(EncodeRecord(Note(std::string(70000, 'x'))), BufferSerializationException);
}

TEST(SaveFormat, LongRecordsInsideLongRecordsHaveTheBytesOfRecordsMovedToFitTheirHeaders) {
    // Long and short records at several depths, one just short of the wide header and one just long enough.
    const Note shortNote(std::string(65522, 's'));
    const Note longNote(std::string(65523, 'l'));
    const Note tiny("t");
    // These lambdas hold references to the notes and to each other's records, so all of them must
    // stay alive until the last encoding below.
    const Scratch inner([&](IBufferSerializer& writer) {
        writer.WriteObject("a"_id, &longNote);
        writer.WriteObject("b"_id, &tiny);
    });
    const Scratch middle([&](IBufferSerializer& writer) {
        writer.WriteObject("a"_id, &shortNote);
        writer.WriteObject("b"_id, &inner);
        writer.WriteObject("c"_id, &tiny);
    });
    const Scratch outer([&](IBufferSerializer& writer) {
        writer.WriteObject("a"_id, &tiny);
        writer.WriteObject("b"_id, &middle);
        writer.WriteObject("c"_id, &longNote);
    });

    SizeSerializer sizePass;
    sizePass.WriteObject(kSaveObjectFieldId, &outer);
    // In the order opened: outer 0, tiny 1, middle 2, shortNote 3, inner 4, longNote 5, tiny 6, tiny 7, longNote 8.
    EXPECT_EQ(std::vector<int>(sizePass.LargeObjects().begin(), sizePass.LargeObjects().end()),
              (std::vector<int>{0, 2, 4, 5, 8}));

    // Takes a forecast of the records that need the wide header, as indices in the order opened.
    // The buffer's size comes from the size pass whatever the forecast is, so a writer that ended
    // with a header of the wrong width would miss the expected length.
    const auto encode = [&](std::span<const int> largeObjects) {
        Bytes bytes(static_cast<std::size_t>(sizePass.SerializedSize()));
        BufferSerializer writer(bytes, Version(), nullptr, largeObjects);
        writer.WriteObject(kSaveObjectFieldId, &outer);
        writer.CloseBuffer();
        EXPECT_EQ(writer.SerializedSize(), sizePass.SerializedSize());
        return bytes;
    };
    // With no forecast, the five long records are found to be long only once their contents are
    // written, which makes this the reference for the runs that know beforehand.
    const Bytes moved = encode({});
    EXPECT_EQ(encode(sizePass.LargeObjects()), moved);
    EXPECT_EQ(EncodeRecord(outer), moved);
    // A wrong forecast costs a move and never the bytes: short ones foreseen long, long ones not foreseen.
    const std::vector<int> wrong{1, 3, 5, 6, 7};
    // Of the forecast only 5 is right: 1, 3, 6 and 7 are short, and the long 0, 2, 4 and 8 are
    // left out.
    EXPECT_EQ(encode(wrong), moved);
}

TEST(SaveFormat, MisuseIsRefused) {
    const Scratch repeatsAnId([](IBufferSerializer& writer) {
        writer.Write("a"_id, 1);
        writer.Write("a"_id, 2);
    });
    EXPECT_THROW(EncodeRecord(repeatsAnId), BufferSerializationException);

    Bytes buffer(64);
    BufferSerializer writer(buffer, Version());
    writer.Write("a"_id, 7);
    writer.CloseBuffer();
    EXPECT_THROW(writer.Write("b"_id, 1), BufferClosedException);

    BufferDeserializer reader(buffer);
    EXPECT_EQ(reader.ReadInt32("a"_id), 7);
    // The field exists but holds an Int32: a read must ask for the stored type, and no widening
    // takes place.
    EXPECT_THROW(reader.ReadInt64("a"_id), BufferSerializationException);
    EXPECT_THROW(reader.ReadInt32("b"_id), BufferSerializationException);
    // The field holds 7 while the scope has a single field, so 7 cannot be a count of elements
    // stored there. The bound keeps a damaged count from driving a long loop or a huge allocation.
    EXPECT_THROW(reader.ReadCount("a"_id), BufferCorruptedException) << "more elements than the scope has fields";
    EXPECT_THROW(DecodeRecord<Options>(EncodeRecord(Note("a"))), BufferSerializationException);
}

// Each fault of the format can be raised bare, with a message, or with the fault that it was raised in handling.
template <typename Fault>
void ExpectTheThreeWaysToRaise() {
    EXPECT_STREQ(Fault().what(), "");
    EXPECT_EQ(Fault().InnerException(), nullptr);
    EXPECT_STREQ(Fault("Unexpected field").what(), "Unexpected field");
    EXPECT_EQ(Fault("Unexpected field").InnerException(), nullptr);

    const std::exception_ptr cause = std::make_exception_ptr(std::out_of_range("index 12"));
    const Fault wrapped("Field not found: ab", cause);
    EXPECT_STREQ(wrapped.what(), "Field not found: ab");
    // Has to end the helper on failure, because std::rethrow_exception must not be given a null
    // pointer.
    ASSERT_EQ(wrapped.InnerException(), cause);
    EXPECT_THROW(std::rethrow_exception(wrapped.InnerException()), std::out_of_range);
}

TEST(SaveFormat, FaultsCarryAnOptionalMessageAndTheFaultBehindThem) {
    ExpectTheThreeWaysToRaise<BufferSerializationException>();
    ExpectTheThreeWaysToRaise<BufferCorruptedException>();
    ExpectTheThreeWaysToRaise<BufferClosedException>();
}

TEST(SaveFormat, AnIdRepeatedInOneOfManyRecordsInTheSameOrderIsRefused) {
    using Order = std::vector<std::string_view>;
    // Records whose fields come out of order, one after the other at one depth, as the records of a list do.
    const auto recordsIn = [](const std::vector<Order>& orders) {
        std::vector<Scratch> records;
        for (const Order& order : orders) {
            // The order is captured by value, since the record is run long after this loop has
            // ended.
            records.emplace_back([order](IBufferSerializer& writer) {
                for (const std::string_view id : order) {
                    writer.Write(FourCC::Generate(id), 1);
                }
            });
        }
        // Captures the records by value, so the pointers handed to WriteObject lead into the
        // lambda's own copy. A reference would dangle as soon as recordsIn returned.
        return Scratch([records](IBufferSerializer& writer) {
            for (std::size_t index = 0; index < records.size(); ++index) {
                writer.WriteObject(FourCC::Generate(std::string(1, static_cast<char>('a' + index))), &records[index]);
            }
        });
    };
    struct Case {
        std::vector<Order> orders;
        bool refused;
    };
    // An id may recur from one record to the next but not within one. The repeat is tried in the
    // last, middle and first record, and after neighbours with the same or another order, so a
    // check that learns from earlier records cannot let it through.
    for (const Case& c : {
             Case{{{"b", "a"}, {"b", "a"}, {"b", "a"}}, false},
             Case{{{"b", "a"}, {"b", "a"}, {"b", "a", "b"}}, true},
             Case{{{"b", "a"}, {"b", "a", "b"}, {"b", "a"}}, true},
             Case{{{"b", "a", "b"}, {"b", "a", "b"}}, true},
             Case{{{"c", "a"}, {"b", "a"}, {"c", "a", "c"}, {"c", "a"}}, true},
             Case{{{"c", "a"}, {"b", "a", "b"}}, true},
         }) {
        const Scratch file = recordsIn(c.orders);
        if (c.refused) {
            EXPECT_THROW(EncodeRecord(file), BufferSerializationException) << c.orders.size();
        } else {
            EXPECT_NO_THROW(EncodeRecord(file));
        }
    }
}

/// A record of up to three numbers under the ids "a", "b" and "c", stored in the order given.
struct Triple : IBufferSerializable {
    static constexpr std::string_view kTypeName = "T";
    static constexpr std::string_view kIds = "abc";

    explicit Triple(std::string storedOrder) : order(std::move(storedOrder)) {}
    // Asks for the ids in the order of kIds, whatever order they were stored in, and skips the
    // absent ones, so a record without fields reads as two empty strings.
    explicit Triple(IBufferDeserializer& reader) {
        for (const char id : kIds) {
            const FieldId field = FourCC::Generate(std::string(1, id));
            if (reader.HasField(field)) {
                order += id;
                values += std::to_string(reader.ReadInt32(field));
            }
        }
    }
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        for (const char id : order) {
            // Each number is the id's place in kIds counted from 1, which ties the value to its
            // id: "cba" is stored as 3, 2, 1 and reads back as "123". A character outside kIds
            // would not give a usable number.
            writer.Write(FourCC::Generate(std::string(1, id)), static_cast<int>(kIds.find(id)) + 1);
        }
    }

    std::string order;   // Read back in the order of the ids.
    std::string values;  // Those read, in the same order.
};

struct Shelf : IBufferSerializable {
    static constexpr std::string_view kTypeName = "H";

    explicit Shelf(std::vector<std::string> orders) {
        for (std::string& order : orders) {
            triples.emplace_back(std::move(order));
        }
    }
    explicit Shelf(IBufferDeserializer& reader) {
        // Entries are numbered without gaps from "a"_id, and no count is stored: the first missing
        // id ends the list.
        for (int index = 0; reader.HasField("a"_id + index); ++index) {
            triples.push_back(*reader.ReadRequiredObject<Triple>("a"_id + index));
        }
    }
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        for (std::size_t index = 0; index < triples.size(); ++index) {
            writer.WriteObject("a"_id + static_cast<int>(index), &triples[index]);
        }
    }

    std::vector<Triple> triples;
};

// Records read one after the other at one depth, as those of a list are, each with fields of its own.
TEST(SaveFormat, EachOfTheRecordsAtOneDepthReadsOnlyItsOwnFieldsInAnyOrder) {
    // Neighbours differ in fields and order on purpose. A field left in sight from "cba" would
    // show up in the "b" or the empty record after it.
    const Shelf shelf({"cba", "b", "", "acb", "ab", "c"});
    const auto read = DecodeRecord<Shelf>(EncodeRecord(shelf));
    std::vector<std::string> orders;
    std::vector<std::string> values;
    for (const Triple& triple : read->triples) {
        orders.push_back(triple.order);
        values.push_back(triple.values);
    }
    EXPECT_EQ(orders, (std::vector<std::string>{"abc", "b", "", "abc", "ab", "c"}));
    EXPECT_EQ(values, (std::vector<std::string>{"123", "2", "", "123", "12", "3"}));
}

TEST(SaveFormat, AnIdStoredTwiceInARecordIsRefused) {
    // The stored header of one field is given the id of another, whether the ids otherwise come in order or not.
    const auto word = [](char id) {
        // Joins id and type into the four bytes with which a field's header begins. The type is
        // part of the search, so the shelf's own field "a", which holds a record, is not mistaken
        // for a number.
        const std::uint32_t value = FieldHeader::IdAndType(FourCC::Generate(std::string(1, id)), eFieldType::Int32);
        return Bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    };
    struct Case {
        std::string order;
        char renamed;
        char to;
    };
    for (const Case& c : {Case{"ab", 'b', 'a'}, Case{"abc", 'c', 'b'}, Case{"bac", 'c', 'b'}, Case{"cab", 'a', 'c'}}) {
        Bytes file = EncodeRecord(Shelf({"a", c.order}));
        // Shows that the file is readable before the change, so the refusal below is owed to the
        // renamed id alone.
        EXPECT_NO_THROW(DecodeRecord<Shelf>(file)) << c.order;
        const Bytes from = word(c.renamed);
        const Bytes to = word(c.to);
        // Searches backwards to find the last match. The shelf's first record has a field "a" too,
        // and for "cab" it is the "a" of the second record that must become "c", giving c, c, b.
        const auto place = std::search(file.rbegin(), file.rend(), from.rbegin(), from.rend());
        ASSERT_NE(place, file.rend()) << c.order;
        // Reversed bytes copied through a reverse iterator land in their normal order. Size and
        // value of the field stay as they were.
        std::copy(to.rbegin(), to.rend(), place);
        EXPECT_THROW(DecodeRecord<Shelf>(file), BufferCorruptedException) << c.order;
    }
}

/// Writes only the first byte of its room.
class OneByteVersion : public IVersion {
public:
    void SetFrom(std::span<const std::uint8_t> stream) override { _number = stream.empty() ? 0 : stream.front(); }
    // Leaves the rest of the room untouched, so whatever the buffer held there shows unless the
    // encoder clears it. The room must have at least one byte.
    void Serialize(std::span<std::uint8_t> stream) const override { stream.front() = _number; }
    bool IsCompatible(const IVersion&) const override { return true; }

private:
    std::uint8_t _number = 7;
};

// A buffer is written into again and again by the saves of its file: whatever it held before, and whichever of its
// bytes a version leaves alone, a file's bytes are those of a fresh buffer.
TEST(SaveFormat, AFileWrittenIntoABufferThatHeldAnotherHasTheBytesOfOneWrittenAfresh) {
    const auto fresh = [](const Note& note, const IVersion& version) {
        Bytes buffer;
        EncodeRecord(&note, version, buffer);
        return buffer;
    };
    struct Case {
        std::size_t heldBytes;
        std::size_t textLength;
    };
    // Held more than the file needs, less, and none; the last file has a wider record header.
    const Version current;
    const OneByteVersion oneByte;
    for (const Case& c : {Case{4096, 10}, Case{64, 300}, Case{0, 20}, Case{70000, 65523}}) {
        // The list's type is spelled out because the two pointers differ in type and none could be
        // deduced from the braces.
        for (const IVersion* version : std::initializer_list<const IVersion*>{&current, &oneByte}) {
            const Note note(std::string(c.textLength, 'q'));
            Bytes buffer(c.heldBytes, 0xAB);
            EncodeRecord(&note, *version, buffer);
            // Compares lengths as well, so a buffer that held more must shrink to the file: with
            // 10 letters, 4096 bytes become 12 + 6 + 6 + 5 + 10 = 39.
            EXPECT_EQ(buffer, fresh(note, *version)) << c.heldBytes << " " << c.textLength;
            EXPECT_EQ(DecodeRecord<Note>(buffer)->text, note.text);
        }
    }
    const Note note("x");
    Bytes buffer(40, 0xAB);
    EncodeRecord(&note, oneByte, buffer);
    // Without clearing, the three bytes after the 7 would still be 0xAB.
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 4), (Bytes{7, 0, 0, 0}));
}

// A flag is stored as 1 and read back true from any byte but 0; a date is its tick count; a missing record is a bare
// header that reads back as none.
TEST(SaveFormat, FlagsDatesAndMissingRecordsHaveTheirOwnBytes) {
    // The first header follows 8 bytes of versions and 4 of field count.
    constexpr std::size_t kFirstField = 12;
    constexpr std::size_t kFlagPayload = kFirstField + 4;
    // Passes over the flag, 4 bytes of header and 1 of value, and the date, 4 and 8, to reach byte
    // 29. The missing record adds a header of 6 with size 0, for 35 bytes in all.
    constexpr std::size_t kRecordField = kFirstField + 5 + 12;
    const engine::DateTime opening(2026, 4, 2, 19, 5, 30, 250);
    Bytes buffer(64);
    BufferSerializer writer(buffer, Version());
    writer.WriteBool("a"_id, true);
    writer.WriteDateTime("b"_id, opening);
    writer.WriteObject<Note>("c"_id, nullptr);
    writer.CloseBuffer();
    EXPECT_EQ(writer.SerializedSize(), static_cast<int>(kRecordField + 6));
    EXPECT_EQ(buffer[kFlagPayload], 1);
    EXPECT_EQ(static_cast<eFieldType>(buffer[kRecordField + 3]), eFieldType::Object);
    EXPECT_EQ(Bytes(buffer.begin() + kRecordField + 4, buffer.begin() + kRecordField + 6), (Bytes{0, 0}));

    // The writer stores a true flag as 1, so another non-zero byte has to be put in by hand.
    buffer[kFlagPayload] = 2;
    BufferDeserializer reader(buffer);
    EXPECT_TRUE(reader.ReadBool("a"_id));
    EXPECT_EQ(reader.ReadDateTime("b"_id).Ticks(), opening.Ticks());
    EXPECT_EQ(reader.ReadObject<Note>("c"_id), nullptr);
}

/// Notes which fields are in sight while it is read.
struct Probe : IBufferSerializable {
    static constexpr std::string_view kTypeName = "P";

    Probe() = default;
    explicit Probe(IBufferDeserializer& reader)
        : seesItsOwn(reader.HasField("a"_id)), seesTheOuter(reader.HasField("o"_id)), text(reader.ReadString("a"_id)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { writer.Write("a"_id, std::string()); }

    // The starting values are the opposite of what the test expects, so a result that was never
    // noted cannot pass for a right one.
    bool seesItsOwn = false;
    bool seesTheOuter = true;
    std::string text = "unread";
};

// A nested record sees only its own fields while it is read, and its fields are out of sight of the record around it,
// before and after.
TEST(SaveFormat, ARecordSeesOnlyItsOwnFieldsAndNotThoseOfTheRecordsInsideOrAroundIt) {
    Bytes buffer(64);
    BufferSerializer writer(buffer, Version());
    // Stored ahead of the nested record, so "o" is already known to the reader when the Probe
    // looks for it, and only the change of scope can hide it.
    writer.Write("o"_id, 5);
    const Probe inner;
    writer.WriteObject("n"_id, &inner);
    writer.CloseBuffer();

    BufferDeserializer reader(buffer);
    EXPECT_FALSE(reader.HasField("a"_id)) << "a field of the record inside";
    const auto read = reader.ReadObject<Probe>("n"_id);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->seesItsOwn);
    EXPECT_FALSE(read->seesTheOuter);
    EXPECT_EQ(read->text, "") << "an empty text";
    EXPECT_FALSE(reader.HasField("a"_id));
    EXPECT_EQ(reader.ReadInt32("o"_id), 5) << "the outer record is in sight again";
}

TEST(SaveFormat, AHeaderOfNoFieldTypeIsRefusedByTheTypesNameAndTheId) {
    const auto messageOf = [](const auto& attempt) {
        try {
            attempt();
        } catch (const BufferSerializationException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    Bytes buffer(16);
    FieldHeader header{.id = "ab"_id, .type = eFieldType::COUNT};
    EXPECT_EQ(messageOf([&] { header.SerializeToBuffer(buffer, 0); }), "Unhandled field type: COUNT for FieldId: ab");

    header.type = eFieldType::Int32;
    header.SerializeToBuffer(buffer, 0);
    // Byte 3 is the header's type. The id in bytes 0 to 2 is left whole, which is why the message
    // can still name "ab".
    buffer[3] = 0;
    FieldHeader read;
    EXPECT_EQ(messageOf([&] { read.DeserializeFromBuffer(buffer, 0); }), "Unhandled field type: None for FieldId: ab");
}

// Only a stream too short for a number, or the number that marks none, makes a file's version incompatible: the
// numbers themselves are not compared.
TEST(SaveFormat, AnyReadableVersionNumberIsCompatible) {
    struct Case {
        Bytes stream;
        int number;
        bool isCompatible;
    };
    // Four bytes are read, low byte first: FF FF FF 7F is 0x7FFFFFFF, the mark of no version,
    // while three bytes are too few. Of the five in the last case, four FF make -1 and the 9 is
    // ignored.
    for (const Case& c : {Case{{}, Version::kInvalidVersion, false}, Case{{1, 2, 3}, Version::kInvalidVersion, false},
                          Case{{0xFF, 0xFF, 0xFF, 0x7F}, Version::kInvalidVersion, false},
                          Case{{42, 0, 0, 0}, 42, true}, Case{{0xFF, 0xFF, 0xFF, 0xFF, 9}, -1, true}}) {
        Version read;
        read.SetFrom(c.stream);
        EXPECT_EQ(read.Number(), c.number) << read.ToString();
        EXPECT_EQ(Version(7).IsCompatible(read), c.isCompatible) << read.ToString();
    }
    // The answer depends on which side is asked: a OneByteVersion accepts any other version, but a
    // Version accepts only its own kind.
    EXPECT_FALSE(Version().IsCompatible(OneByteVersion())) << "a version of another kind";
}

TEST(SaveFormat, CutOrImpossibleFilesAreRefused) {
    const Bytes file = EncodeRecord(Options());
    // Covers every length from 0 to one byte short of the whole. A cut can fall in a version, a
    // header or a value, so the common base of the faults is expected.
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(DecodeRecord<Options>(std::span(file).first(length)), std::runtime_error) << length;
    }
    // Here the file has its full length, and it is the team's number that gets it refused.
    Options impossible;
    impossible.SetFavoriteTeam(static_cast<eTeam>(400));
    EXPECT_THROW(DecodeRecord<Options>(EncodeRecord(impossible)), BufferCorruptedException);
}

}  // namespace
}  // namespace game
