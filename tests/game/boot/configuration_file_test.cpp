/*
 * Checks that a ConfigurationFile comes back from XML as it was written, and that FromXml throws
 * on a document it cannot accept.
 */
#include "game/boot/configuration_file.h"

#include "engine/core/xml.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(ConfigurationFiles, ReadBackWhatTheyWrite) {
    ConfigurationFile config;
    config.useDebug = true;
    config.autoPlayTimeScaleValue = 1.5f;
    config.RosterServer = eServer::Internal;
    // A bare "<" would open a tag in XML, so this value survives only if writing escapes it.
    config.InternalRosterServerAddress = "a<b";
    config.ForceBatterHandedness = eHandedness::Left;

    const ConfigurationFile read = ConfigurationFile::FromXml(config.ToXml());
    EXPECT_EQ(read.ToXml(), config.ToXml());
    EXPECT_EQ(read.InternalRosterServerAddress, "a<b");
}

TEST(ConfigurationFiles, ThatMakeNoSenseAreRefused) {
    // In turn: a root left unclosed, a root of another name, and a value that is no boolean.
    for (const char* document :
         {"<ConfigurationFile>", "<Other/>", "<ConfigurationFile><useDebug>maybe</useDebug></ConfigurationFile>"}) {
        EXPECT_THROW(ConfigurationFile::FromXml(document), engine::XmlError) << document;
    }
}

}  // namespace
}  // namespace game
