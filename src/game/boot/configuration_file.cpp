/*
 * Reads and writes the game's optional configuration file as XML, with the registered fields as
 * the list of what it may contain. Reading starts from a configuration of defaults and sets each
 * field that an element names; writing walks the same fields. At start-up the container takes the
 * file if it loads and shows an overlay saying so, and otherwise takes the configuration embedded
 * in its asset.
 */
#include "game/boot/configuration_file.h"

#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/xml.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "game/ui/framework/controllers/ui_manager.h"

namespace game {

namespace {

// Written by ToXml and demanded by FromXml, so a change here makes files saved earlier unreadable.
constexpr const char* kConfigurationRoot = "ConfigurationFile";

// Tries one type on a field. False means that the field is of another type and is untouched, so
// the caller can try the next. A value that did not parse matters only once the type matches: the
// text "abc" throws for an integer field but merely gives false for a string field.
template <class T>
bool SetIfOfType(const engine::BoundField& field, const std::string& text, std::optional<T> value) {
    if (!field.field->type->Is<T>()) {
        return false;
    }
    if (!value) {
        throw engine::XmlError(fmt::format("{} cannot be \"{}\"", field.field->name, text));
    }
    field.Set(*value);
    return true;
}

void SetFromText(const engine::BoundField& field, const std::string& text) {
    // The chain stops at the first type that matches. For an integer field with the text "12", the
    // boolean attempt returns false because of the type, the integer attempt sets 12, and the
    // later parsers do not run. An enum used by a new field has to be added here, or its text
    // falls through to the string case below.
    const bool isSet = SetIfOfType(field, text, engine::ParseBool(text)) ||
                       SetIfOfType(field, text, engine::ParseInt(text)) ||
                       SetIfOfType(field, text, engine::ParseFloat(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<eRosterServerType>(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<eServer>(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<SystemLanguage>(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<eHandedness>(text));
    if (!isSet) {
        // What matched none of the types above is taken to be a string field and gets the text
        // unparsed.
        field.Set(text);
    }
}

}  // namespace

// These names are the element names in the file, for reading and writing alike. Renaming one makes
// existing files lose that setting without a message, since an element that matches no field is
// skipped. A field that is not registered here is neither read nor saved.
ENGINE_TYPE(ConfigurationFile) {
    type.Field("RosterFormatVersion", &ConfigurationFile::RosterFormatVersion);
    type.Field("DerbyRosterFormatVersion", &ConfigurationFile::DerbyRosterFormatVersion);
    type.Field("RosterServerType", &ConfigurationFile::RosterServerType);
    type.Field("RosterServer", &ConfigurationFile::RosterServer);
    type.Field("InternalRosterServerAddress", &ConfigurationFile::InternalRosterServerAddress);
    type.Field("disableAudio", &ConfigurationFile::disableAudio);
    type.Field("useDebug", &ConfigurationFile::useDebug);
    type.Field("consoleOverlay", &ConfigurationFile::consoleOverlay);
    type.Field("diskLog", &ConfigurationFile::diskLog);
    type.Field("consoleOverlayAutoActiveOnError", &ConfigurationFile::consoleOverlayAutoActiveOnError);
    type.Field("stopLoggingOnException", &ConfigurationFile::stopLoggingOnException);
    type.Field("disableCrowd", &ConfigurationFile::disableCrowd);
    type.Field("disableScannedHeads", &ConfigurationFile::disableScannedHeads);
    type.Field("showFPS", &ConfigurationFile::showFPS);
    type.Field("autoPlay", &ConfigurationFile::autoPlay);
    type.Field("autoPlayTimeScaleEnabled", &ConfigurationFile::autoPlayTimeScaleEnabled);
    type.Field("autoPlayTimeScaleValue", &ConfigurationFile::autoPlayTimeScaleValue);
    type.Field("autoFranchise", &ConfigurationFile::autoFranchise);
    type.Field("infiniteGame", &ConfigurationFile::infiniteGame);
    type.Field("minimalGame", &ConfigurationFile::minimalGame);
    type.Field("skipToTeamSelect", &ConfigurationFile::skipToTeamSelect);
    type.Field("skipToHomeRunDerby", &ConfigurationFile::skipToHomeRunDerby);
    type.Field("skipToMainMenu", &ConfigurationFile::skipToMainMenu);
    type.Field("skipIntroVideo", &ConfigurationFile::skipIntroVideo);
    type.Field("skipRosterAndCmsUpdate", &ConfigurationFile::skipRosterAndCmsUpdate);
    type.Field("disableOnboarding", &ConfigurationFile::disableOnboarding);
    type.Field("showTrajectories", &ConfigurationFile::showTrajectories);
    type.Field("showHUDHitInfo", &ConfigurationFile::showHUDHitInfo);
    type.Field("postToSmokeTestServer", &ConfigurationFile::postToSmokeTestServer);
    type.Field("disableManageRosterTutorial", &ConfigurationFile::disableManageRosterTutorial);
    type.Field("disablePostProcessing", &ConfigurationFile::disablePostProcessing);
    type.Field("disableStackTrace", &ConfigurationFile::disableStackTrace);
    type.Field("disableAnalytics", &ConfigurationFile::disableAnalytics);
    type.Field("overrideLanguage", &ConfigurationFile::overrideLanguage);
    type.Field("languageOverride", &ConfigurationFile::languageOverride);
    type.Field("DebugFielderAnimation", &ConfigurationFile::DebugFielderAnimation);
    type.Field("ForceFielderHandedness", &ConfigurationFile::ForceFielderHandedness);
    type.Field("ForceBatterHandedness", &ConfigurationFile::ForceBatterHandedness);
    type.Field("drawBestCatchersCatches", &ConfigurationFile::drawBestCatchersCatches);
    type.Field("warningChannel", &ConfigurationFile::warningChannel);
    type.Field("errorChannel", &ConfigurationFile::errorChannel);
    type.Field("infoLogChannel", &ConfigurationFile::infoLogChannel);
    type.Field("achievementsChannel", &ConfigurationFile::achievementsChannel);
    type.Field("aIChannel", &ConfigurationFile::aIChannel);
    type.Field("animationChannel", &ConfigurationFile::animationChannel);
    type.Field("bundlesChannel", &ConfigurationFile::bundlesChannel);
    type.Field("catchesChannel", &ConfigurationFile::catchesChannel);
    type.Field("catchesDetailChannel", &ConfigurationFile::catchesDetailChannel);
    type.Field("gameplayChannel", &ConfigurationFile::gameplayChannel);
    type.Field("fieldingCameraChannel", &ConfigurationFile::fieldingCameraChannel);
    type.Field("franchiseChannel", &ConfigurationFile::franchiseChannel);
    type.Field("iOChannel", &ConfigurationFile::iOChannel);
    type.Field("leaderboardsChannel", &ConfigurationFile::leaderboardsChannel);
    type.Field("mobileChannel", &ConfigurationFile::mobileChannel);
    type.Field("networkChannel", &ConfigurationFile::networkChannel);
    type.Field("consoleASystemChannel", &ConfigurationFile::consoleASystemChannel);
    type.Field("qOSChannel", &ConfigurationFile::qOSChannel);
    type.Field("releaseLogChannel", &ConfigurationFile::releaseLogChannel);
    type.Field("renderingChannel", &ConfigurationFile::renderingChannel);
    type.Field("replayChannel", &ConfigurationFile::replayChannel);
    type.Field("smokeTestChannel", &ConfigurationFile::smokeTestChannel);
    type.Field("consoleCSystemChannel", &ConfigurationFile::consoleCSystemChannel);
    type.Field("traceChannel", &ConfigurationFile::traceChannel);
    type.Field("uIChannel", &ConfigurationFile::uIChannel);
    type.Field("unitTestChannel", &ConfigurationFile::unitTestChannel);
    type.Field("voiceChatChannel", &ConfigurationFile::voiceChatChannel);
    type.Field("consoleBSystemChannel", &ConfigurationFile::consoleBSystemChannel);
    type.Field("personal1Channel", &ConfigurationFile::personal1Channel);
    type.Field("personal2Channel", &ConfigurationFile::personal2Channel);
    type.Field("personal3Channel", &ConfigurationFile::personal3Channel);
    type.Field("personal4Channel", &ConfigurationFile::personal4Channel);
    type.Field("personal5Channel", &ConfigurationFile::personal5Channel);
    type.Field("personal6Channel", &ConfigurationFile::personal6Channel);
    type.Field("personal7Channel", &ConfigurationFile::personal7Channel);
    type.Field("personal8Channel", &ConfigurationFile::personal8Channel);
    type.Field("personal9Channel", &ConfigurationFile::personal9Channel);
}

// The whole configuration is nested as one field, which works because ConfigurationFile is itself
// a registered type.
ENGINE_TYPE(EmbeddedConfigFile, engine::Asset) {
    type.Field("Config", &EmbeddedConfigFile::Config);
}

ENGINE_TYPE(ConfigurationFileContainer, engine::Component) {
    // The registered name differs from the member's, and the data has to use the registered one.
    type.Field("EmbeddedConfigFile", &ConfigurationFileContainer::_embedded);
    type.Field("_overlayTemplate", &ConfigurationFileContainer::_overlayTemplate);
}

ENGINE_TYPE(GameRevision, engine::Asset) {
    type.Field("_revision", &GameRevision::_revision);
    type.Field("_version", &GameRevision::_version);
    type.Field("_changelist", &GameRevision::_changelist);
}

// Throws XmlError if the root has another name or a value does not fit its field's type. Fields
// without an element keep their defaults, and if an element is repeated, the last one wins.
ConfigurationFile ConfigurationFile::FromXml(std::string_view document) {
    const engine::XmlElement root = engine::XmlElement::Parse(document);
    if (root.name != kConfigurationRoot) {
        throw engine::XmlError(fmt::format("its root is not {}", kConfigurationRoot));
    }
    ConfigurationFile config;
    for (const engine::XmlElement& element : root.children) {
        // An unknown name finds no field and is passed over, so a file with settings that this
        // build lacks still loads.
        if (const engine::BoundField field = engine::Reflected::Of(config).FindField(element.name)) {
            // Trimming keeps line breaks and indentation around a value from reaching the parsers
            // or ending up in a string field.
            SetFromText(field, engine::Trim(element.text));
        }
    }
    return config;
}

std::string ConfigurationFile::ToXml() const {
    engine::XmlElement root;
    root.name = kConfigurationRoot;
    // The list comes from the registration, so a field added there is saved with no change here.
    for (const engine::FieldInfo& field : engine::FindType(typeid(ConfigurationFile))->fields) {
        const engine::Json value = field.Write(this);
        // A string goes out bare, because its JSON form has quotes that FromXml would keep as part
        // of the text: abc must not come back as "abc". Other values are written in their JSON
        // form.
        root.Add(field.name, value.IsString() ? value.AsString() : engine::Trim(value.Dump()));
    }
    return root.ToDocument();
}

// Empty both when the file cannot be read and when its content is not valid. Only the second case
// is logged, since having no file is the ordinary state.
std::optional<ConfigurationFile> ConfigurationFile::Load() {
    const std::optional<std::string> document = engine::TryReadTextFile(_fileName);
    if (!document) {
        return std::nullopt;
    }
    try {
        // One bad value discards the whole file, not just its own field, because the partly filled
        // configuration is lost with the exception. Errors of other kinds are not caught here.
        return FromXml(*document);
    } catch (const engine::XmlError& error) {
        engine::LogWarning("{} is ignored: {}", _fileName, error.what());
        return std::nullopt;
    }
}

void ConfigurationFile::Save() const {
    // A relative name is resolved against the current directory, so where the file lands depends
    // on where the process runs.
    engine::WriteTextFile(std::filesystem::absolute(_fileName), ToXml());
}

// Saves the given configuration and returns a copy of it. The result comes from the argument and
// is not read back from the file.
ConfigurationFile ConfigurationFile::Create(const ConfigurationFile& configFileToCopy) {
    configFileToCopy.Save();
    return configFileToCopy;
}

// Affects only the next Load. A container that is already initialized keeps the values it took
// from the file.
void ConfigurationFile::Delete() {
    engine::RemoveFile(_fileName);
}

// The two sources are not merged. A setting that the file leaves out takes the default of
// ConfigurationFile, not the value in the embedded asset, so a file with a single element still
// replaces everything embedded.
void ConfigurationFileContainer::Initialize() {
    if (const std::optional<ConfigurationFile> fromFile = ConfigurationFile::Load()) {
        _config = *fromFile;
        // Comes after the assignment because the overlay's text is made from the stored
        // configuration.
        ShowOverlay();
    } else {
        _config = _embedded->Config;
    }
}

// Needs the UI manager and its root to exist already, and a template with a label somewhere in its
// tree, as none of these is tested for.
void ConfigurationFileContainer::ShowOverlay() const {
    const engine::Node* overlay = engine::Instantiate(*_overlayTemplate, &UIManager::Instance()->UIRoot()->GetNode());
    // The audio flag is a negative one: true shows "Disabled". The debug flag is positive: true
    // shows "Available".
    overlay->GetComponentInChildren<engine::Label>()->SetText(
        fmt::format("Using Configuration File\nRosterServerType:{}\nAudio:{}\nDebug Menu:{}", _config.RosterServerType,
                    _config.disableAudio ? "Disabled" : "Enabled", _config.useDebug ? "Available" : "Unavailable"));
}

}  // namespace game
