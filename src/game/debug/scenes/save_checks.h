#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/scene/component.h"
#include "framework/io/profile_collection.h"
#include "game/save/format/buffer_serializable.h"
#include "game/save/format/version.h"
#include "game/save/storage/operation_result.h"

namespace game {
class LoadOperation;
class SaveOperation;
}  // namespace game

/// The developers' checks of the save formats: sample records with known contents, a round trip through the record
/// format, and the verdicts of a saved string and a saved record read back.
namespace game::ZarvoTests {

/// A nested sample record. Its text joins its fields; an array reads as its element type only.
class ClassB : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "ZarvoTests.ClassB";

    explicit ClassB(int var) : _var(var) {}
    explicit ClassB(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    std::string ToString() const;

    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <class Self, class Fields>
    static void ListFields(Self& self, Fields& fields);

    int i = 2;
    float f = 2.0f;
    std::string s = "StringTest3";
    std::vector<int> array_i = {8, 7, 6, 5};

private:
    int _i = -2;
    float _f = -2.0f;
    std::string _s = "StringTest2";
    std::vector<int> _array_i = {7, 6, 5, 4};
    int _var = 0;
};

/// The same record, saved under its own name by the save-object check.
class ClassSaveObjectTestB : public ClassB {
public:
    static constexpr std::string_view kTypeName = "ZarvoTests.ClassSaveObjectTestB";
    using ClassB::ClassB;
};

/// The sample record, holding two nested ones.
template <class Nested>
class SampleRecord : public IBufferSerializable {
public:
    SampleRecord() = default;
    explicit SampleRecord(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    std::string ToString() const;

    template <class Self, class Fields>
    static void ListFields(Self& self, Fields& fields);

    int i = 1;
    float f = 1.0f;
    std::string s = "StringTest1";
    std::vector<int> array_i = {1, 2, 3, 4};
    Nested classB{4};

private:
    int _i = -1;
    float _f = -1.0f;
    std::string _s = "StringTest2";
    std::vector<int> _array_i = {-1, -2, -3, -4};
    Nested _classB{5};
};

class ClassA : public SampleRecord<ClassB> {
public:
    static constexpr std::string_view kTypeName = "ZarvoTests.ClassA";
    using SampleRecord::SampleRecord;
};

class ClassSaveObjectTestA : public SampleRecord<ClassSaveObjectTestB> {
public:
    static constexpr std::string_view kTypeName = "ZarvoTests.ClassSaveObjectTestA";
    using SampleRecord::SampleRecord;
};

/// A sample record through the record format and back.
struct SerializationTest {
    /// Logs whether the copy reads as the original, and says so.
    static bool Test();
};

/// The room that each check asks of the save system for its profiles, in bytes.
inline constexpr int kCheckSaveSize = 1'048'576;

/// Checks a string saved to a file and read back. Nothing here issues the save or the load.
class SaveFileTests : public engine::Component {
    ENGINE_DESCRIBED(SaveFileTests);

public:
    static constexpr std::string_view kGameIdentifier = "ZarvoTestSaveFile";
    static constexpr std::string_view kTestSavedString = "This string is used to test the file writing";
    static constexpr std::string_view kFilename = "TestSaveGame.sav";

    /// Two bytes for each UTF-16 code unit of the text, low byte first.
    static std::vector<std::uint8_t> GetBytes(std::string_view text);
    static std::string GetString(std::span<const std::uint8_t> bytes);

    void Test();
    void OnSaveOperationCompleted(const SaveOperation& operation);
    void OnSaveOperationCompleted();
    /// Whether the text read back is the one written.
    bool OnLoadOperationCompleted(const LoadOperation& operation);
    bool OnLoadOperationCompleted(bool succeeded, const std::vector<std::uint8_t>* output);
    void Execute() {}
    void OnProfilesLoaded() {}

    /// The check's own profiles, made with the component; null before.
    const framework::BaseProfileCollection* Profiles() const { return _profiles.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<framework::BaseProfileCollection> _profiles;
    /// Whatever issues the save of the test string would keep it here; nothing in the game does.
    std::shared_ptr<SaveOperation> _saveOperation;
};

/// Checks a record saved and read back.
class SaveObjectTest : public engine::Trackable {
public:
    static constexpr std::string_view kGameIdentifier = "ZarvoTestSaveObject";

    /// Asks for the profiles of the first local player, with saving allowed, under the check's own identifier.
    SaveObjectTest();
    ~SaveObjectTest() override;

    /// The one byte that opens the record's file.
    class Version : public IVersion {
    public:
        void SetFrom(std::span<const std::uint8_t> stream) override;
        void Serialize(std::span<std::uint8_t> stream) const override;
        bool IsCompatible(const IVersion& other) const override;
        int Number() const { return _version; }

    private:
        std::uint8_t _version = 0;
    };

    void Test();
    void SaveDone(eOperationResult result);
    /// Whether the record read back is the one written.
    bool LoadDone(const ClassSaveObjectTestA* loaded, eOperationResult result);
    void Execute() {}
    void OnProfilesLoaded() {}

    const framework::BaseProfileCollection& Profiles() const { return *_profiles; }

private:
    std::unique_ptr<framework::BaseProfileCollection> _profiles;
    std::unique_ptr<ClassSaveObjectTestA> _saveData;
};

}  // namespace game::ZarvoTests
