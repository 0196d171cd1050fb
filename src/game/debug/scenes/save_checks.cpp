/*
 * Checks the save formats with sample records whose contents are known beforehand. One ListFields
 * for each record layout serves both FieldWriter and FieldReader, and ToString turns a record into
 * text so that two copies can be compared. SerializationTest does its round trip in memory, while
 * SaveFileTests and SaveObjectTest hold profiles of their own and judge results handed to them. In
 * SaveObjectTest, Test must come before LoadDone, which compares against the record made there.
 */
#include "game/debug/scenes/save_checks.h"

#include <fmt/format.h>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/unicode.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/record_file.h"
#include "game/save/storage/operation.h"
#include "utils/misc/utilities.h"

namespace game::ZarvoTests {

namespace {

/// Every integer array reads alike, whatever it holds.
constexpr std::string_view kIntArrayText = "int[]";
/// The end of a stream reads as -1, which a byte keeps as 255.
constexpr std::uint8_t kEndOfStream = 0xFF;

void LogCheck(std::string_view text) {
    engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, text, true);
}

std::string Joined(int i, float f, const std::string& s) {
    // No separator stands between the parts, so the text serves for comparing and cannot be split
    // back into fields.
    return fmt::format("{}{}{}{}", i, f, s, kIntArrayText);
}

/// A collection of the check's own, asked for the profiles of the first local player with saving allowed.
template <class Check>
std::unique_ptr<framework::BaseProfileCollection> RetrieveCheckProfiles(std::string_view gameIdentifier, Check& check) {
    auto profiles = framework::ProfileCollectionFactory::Create(std::string(gameIdentifier), kCheckSaveSize);
    // The handler goes on before the request, so an answer given during the call is not missed.
    profiles->OnReady.Add(&check, &Check::OnProfilesLoaded);
    profiles->RetrieveProfiles(framework::Device::LocalPadDevice1, true);
    return profiles;
}

void DisposeCheckProfiles(std::unique_ptr<framework::BaseProfileCollection>& profiles) {
    if (profiles) {
        profiles->Dispose();
        profiles = nullptr;
    }
}

}  // namespace

// Self is ClassB when reading and const ClassB when writing, so a field added here joins both
// directions at once. The ids starting with U belong to underscored members, which keeps i and _i
// apart.
template <class Self, class Fields>
void ClassB::ListFields(Self& self, Fields& fields) {
    fields.Field("I"_id, self.i);
    fields.Field("F"_id, self.f);
    fields.Field("S"_id, self.s);
    fields.List("AN"_id, "AA"_id, self.array_i);
    fields.Field("UI"_id, self._i);
    fields.Field("UF"_id, self._f);
    fields.Field("US"_id, self._s);
    fields.List("UAN"_id, "UAA"_id, self._array_i);
    fields.Field("V"_id, self._var);
}

ClassB::ClassB(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void ClassB::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

std::string ClassB::ToString() const {
    // _var closes the text: SampleRecord makes its nested records with 4 and 5, and with the other
    // fields at their defaults that number alone tells them apart.
    return Joined(i, f, s) + Joined(_i, _f, _s) + std::to_string(_var);
}

template <class Nested>
template <class Self, class Fields>
void SampleRecord<Nested>::ListFields(Self& self, Fields& fields) {
    fields.Field("I"_id, self.i);
    fields.Field("F"_id, self.f);
    fields.Field("S"_id, self.s);
    fields.List("AN"_id, "AA"_id, self.array_i);
    fields.Required("B"_id, self.classB);
    fields.Field("UI"_id, self._i);
    fields.Field("UF"_id, self._f);
    fields.Field("US"_id, self._s);
    fields.List("UAN"_id, "UAA"_id, self._array_i);
    fields.Required("UB"_id, self._classB);
}

template <class Nested>
SampleRecord<Nested>::SampleRecord(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

template <class Nested>
void SampleRecord<Nested>::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

template <class Nested>
std::string SampleRecord<Nested>::ToString() const {
    // The fields in the order they are declared, the two nested records last.
    return Joined(i, f, s) + Joined(_i, _f, _s) + classB.ToString() + _classB.ToString();
}

// The member bodies above are visible in this file alone, so other files can use just the nested
// types instantiated here. A further one needs its own line, placed after the bodies.
template class SampleRecord<ClassB>;
template class SampleRecord<ClassSaveObjectTestB>;

bool SerializationTest::Test() {
    const ClassA written;
    const std::vector<std::uint8_t> bytes = EncodeRecord(written);
    const std::unique_ptr<ClassA> copy = DecodeRecord<ClassA>(bytes);
    // A null copy counts as failure. The comparison sees what ToString joins, which leaves out the
    // elements of the arrays.
    const bool same = copy && copy->ToString() == written.ToString();
    LogCheck(same ? "Serialization succeeded" : "Serialization failed");
    return same;
}

ENGINE_TYPE(SaveFileTests, engine::Component) {}

void SaveFileTests::OnCreate() {
    _profiles = RetrieveCheckProfiles(kGameIdentifier, *this);
}

void SaveFileTests::OnDestroy() {
    DisposeCheckProfiles(_profiles);
}

std::vector<std::uint8_t> SaveFileTests::GetBytes(std::string_view text) {
    return utils::Utilities::GetBytes(engine::ToUtf16(text));
}

// Undoes GetBytes. Of 5 bytes the first 4 are read, giving two code units, and an empty span gives
// an empty text.
std::string SaveFileTests::GetString(std::span<const std::uint8_t> bytes) {
    // A byte left over from the last pair makes no character.
    return engine::ToUtf8(utils::Utilities::GetString(bytes.first(bytes.size() - bytes.size() % 2)));
}

void SaveFileTests::Test() {
    LogCheck("SaveGameTests - Begin");
    LogCheck("SaveGameTests - Save - Begin");
}

void SaveFileTests::OnSaveOperationCompleted(const SaveOperation& /*operation*/) {
    OnSaveOperationCompleted();
}

bool SaveFileTests::OnLoadOperationCompleted(const LoadOperation& operation) {
    return OnLoadOperationCompleted(operation.Succeeded(), &operation.OutBuffer);
}

void SaveFileTests::OnSaveOperationCompleted() {
    LogCheck("SaveGameTests - Save - End");
    LogCheck("SaveGameTests - Load - Begin");
}

bool SaveFileTests::OnLoadOperationCompleted(bool succeeded, const std::vector<std::uint8_t>* output) {
    LogCheck("SaveGameTests - Load - End");
    // A null output reads as an empty string, which never equals the test string, so it ends in
    // the failure branch.
    const std::string loaded = output ? GetString(*output) : std::string();
    const bool same = succeeded && loaded == kTestSavedString;
    if (same) {
        LogCheck("SaveGameTests - End - Success");
        return true;
    }
    LogCheck("SaveGameTests - End - Failure");
    LogCheck(fmt::format("    - Saved string: {}", kTestSavedString));
    LogCheck(fmt::format("    - Loaded string: {}", loaded));
    return false;
}

// The request goes out while this object is still being built, before _saveData exists, so
// OnProfilesLoaded must not rely on that member.
SaveObjectTest::SaveObjectTest() : _profiles(RetrieveCheckProfiles(kGameIdentifier, *this)) {}

SaveObjectTest::~SaveObjectTest() {
    DisposeCheckProfiles(_profiles);
}

void SaveObjectTest::Version::SetFrom(std::span<const std::uint8_t> stream) {
    // An empty stream gives 255, the same number as a stream that opens with that byte, and so
    // differs from the 0 of a fresh Version.
    _version = stream.empty() ? kEndOfStream : stream.front();
}

void SaveObjectTest::Version::Serialize(std::span<std::uint8_t> stream) const {
    if (!stream.empty()) {
        stream.front() = _version;
    }
}

bool SaveObjectTest::Version::IsCompatible(const IVersion& other) const {
    // Another kind of IVersion casts to null and is incompatible; within the kind only an equal
    // number will do, so 1 does not accept 2.
    const auto* same = dynamic_cast<const Version*>(&other);
    return same && same->_version == _version;
}

void SaveObjectTest::Test() {
    LogCheck("SaveGameTests - Begin");
    _saveData = std::make_unique<ClassSaveObjectTestA>();
    LogCheck("SaveGameTests - Save- Begin");
}

void SaveObjectTest::SaveDone(eOperationResult result) {
    LogCheck("SaveGameTests - Save- End");
    LogCheck(result == eOperationResult::Success ? "SaveGameTests - Save - Success" : "SaveGameTests - Save - Failed");
}

bool SaveObjectTest::LoadDone(const ClassSaveObjectTestA* loaded, eOperationResult result) {
    LogCheck("SaveGameTests - Load - End");
    // The pointers are tested before ToString is called on them, so a missing record, or a
    // LoadDone without an earlier Test, gives failure.
    const bool same =
        result == eOperationResult::Success && loaded && _saveData && loaded->ToString() == _saveData->ToString();
    LogCheck(same ? "SaveGameTests - Success" : "SaveGameTests - Failure");
    LogCheck("SaveGameTests - End");
    return same;
}

}  // namespace game::ZarvoTests
