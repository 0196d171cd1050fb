/*
 * Checks the configuration record's way to and from XML, first as text and then as a file in the
 * working folder. Whole records are compared by the text that ToXml gives, single fields by value.
 * A field that the document does not name keeps its default. Text that cannot be read makes
 * FromXml throw an XmlError, whereas Load answers the same trouble with an empty optional.
 */
#include "game/boot/records/configuration_file.h"

#include <filesystem>

#include "engine/core/data/xml.h"
#include "engine/core/file.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(ConfigurationFiles, ReadBackWhatTheyWrite) {
    ConfigurationFile config;
    config.useDebug = true;
    config.autoPlayTimeScaleValue = 1.5f;
    config.RosterServer = eServer::Internal;
    // The `<` must be escaped on writing and restored on reading; written raw it would open a tag
    // and break the document.
    config.InternalRosterServerAddress = "a<b";
    config.ForceBatterHandedness = eHandedness::Left;

    const ConfigurationFile read = ConfigurationFile::FromXml(config.ToXml());
    EXPECT_EQ(read.ToXml(), config.ToXml());
    EXPECT_EQ(read.InternalRosterServerAddress, "a<b");
}

// A tester's file names only what it changes.
TEST(ConfigurationFiles, KeepTheDefaultOfEveryFieldThatTheyDoNotName) {
    const ConfigurationFile defaults;
    ConfigurationFile debugOnly = defaults;
    debugOnly.useDebug = true;
    EXPECT_EQ(ConfigurationFile::FromXml("<ConfigurationFile><useDebug>true</useDebug></ConfigurationFile>").ToXml(),
              debugOnly.ToXml());
    EXPECT_EQ(defaults.RosterServerType, eRosterServerType::Live);
    EXPECT_EQ(defaults.ForceFielderHandedness, eHandedness::None);

    const ConfigurationFile noHand = ConfigurationFile::FromXml(
        "<ConfigurationFile><ForceFielderHandedness>None</ForceFielderHandedness>"
        "<ForceBatterHandedness>Switch</ForceBatterHandedness></ConfigurationFile>");
    // None is -1, not 0, so a field that was merely zeroed would not mean "no hand".
    EXPECT_EQ(engine::ToInt(noHand.ForceFielderHandedness), -1);
    EXPECT_EQ(noHand.ForceBatterHandedness, eHandedness::Switch);
    EXPECT_NE(defaults.ToXml().find("<ForceFielderHandedness>None</ForceFielderHandedness>"), std::string::npos)
        << "a hand is written by its name";
}

TEST(ConfigurationFiles, NameTheExternalServerAsFilesSavedUnderItsPrefixedNameDid) {
    const auto serverOf = [](const std::string& text) {
        return ConfigurationFile::FromXml("<ConfigurationFile><RosterServer>" + text +
                                          "</RosterServer></ConfigurationFile>")
            .RosterServer;
    };
    EXPECT_EQ(serverOf("External"), eServer::External);
    EXPECT_EQ(serverOf("HostedExternal"), eServer::External);
    EXPECT_EQ(serverOf("Internal"), eServer::Internal);
    // An unknown name is an error and does not fall back to the default server.
    EXPECT_THROW(serverOf("Elsewhere"), engine::XmlError);
}

TEST(ConfigurationFiles, ThatMakeNoSenseAreRefused) {
    // In turn: an element that is never closed, a wrong root element, and a value that is not a
    // boolean.
    for (const char* document :
         {"<ConfigurationFile>", "<Other/>", "<ConfigurationFile><useDebug>maybe</useDebug></ConfigurationFile>"}) {
        EXPECT_THROW(ConfigurationFile::FromXml(document), engine::XmlError) << document;
    }
}

TEST(ConfigurationFiles, AFileThatMakesNoSenseIsPassedOverWithAWarning) {
    // The file lies in the working folder of the process.
    const engine::TemporaryFolder folder;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(folder.Location());
    EXPECT_FALSE(ConfigurationFile::Load());

    engine::WriteTextFile(folder.Location() / "zarvo_config.xml", "<ConfigurationFile><useDebug>maybe");
    EXPECT_FALSE(ConfigurationFile::Load());

    ConfigurationFile config;
    config.useDebug = true;
    // Save has to replace the broken file of the step before, since the next Load looks in the
    // same folder.
    config.Save();
    const std::optional<ConfigurationFile> read = ConfigurationFile::Load();
    // Put back before the ASSERT, which leaves the test when it fails: the working folder belongs
    // to the whole process, so later tests would run in the temporary one.
    std::filesystem::current_path(home);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->useDebug);
}

}  // namespace
}  // namespace game
