/*
 * Reads and writes the record of development switches as XML and picks the one in force for a run.
 * The registered field list drives both directions: FromXml looks up each element by field name
 * and SetFromText converts its text by the field's type, while ToXml walks the same list. A
 * container's Initialize takes the file's record if Load yields one, and the embedded record
 * otherwise. Only a record from a file brings up the notice, through an Overlay installed from
 * outside.
 */
#include "game/boot/records/configuration_file.h"

#include "engine/core/data/json.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/xml.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace game {

namespace {

constexpr const char* kConfigurationRoot = "ConfigurationFile";
// Not owned: whoever installs an overlay must keep it alive. constinit makes it null before any
// dynamic initializer runs, so an Install from one is not overwritten.
constinit const ConfigurationFileContainer::Overlay* g_overlay = nullptr;

// Returns false when the field is of another type, so that the caller tries the next one. A field
// of type T with no parsed value throws instead: "maybe" for a bool is an error, not a reason to
// go on.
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

/// Files saved while the external server's name had a prefix still mean that server.
std::optional<eServer> ParseServer(std::string_view text) {
    if (const std::optional<eServer> server = engine::ParseEnum<eServer>(text)) {
        return server;
    }
    // For example, "OldExternal" is no enum name but ends with "External", so it is accepted;
    // "OldInternal" yields nothing, and SetIfOfType throws.
    return text.ends_with(engine::EnumName(eServer::External)) ? std::optional(eServer::External) : std::nullopt;
}

void SetFromText(const engine::BoundField& field, const std::string& text) {
    // The parsers run in turn until one line matches the field's own type, and only that result
    // counts. For an int field, "12" is passed over by the bool line whatever ParseBool makes of
    // it, then set as 12. A new field type needs its own line here, or it falls through to the
    // plain string.
    const bool isSet = SetIfOfType(field, text, engine::ParseBool(text)) ||
                       SetIfOfType(field, text, engine::ParseInt(text)) ||
                       SetIfOfType(field, text, engine::ParseFloat(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<eRosterServerType>(text)) ||
                       SetIfOfType(field, text, ParseServer(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<SystemLanguage>(text)) ||
                       SetIfOfType(field, text, engine::ParseEnum<eHandedness>(text));
    if (!isSet) {
        field.Set(text);
    }
}

}  // namespace

// Each name here is also the element's name in the file, so renaming a member stops older files
// from setting it. A member left off the list is neither read nor written.
ENGINE_TYPE(ConfigurationFile) {
    ENGINE_FIELD(RosterFormatVersion);
    ENGINE_FIELD(DerbyRosterFormatVersion);
    ENGINE_FIELD(RosterServerType);
    ENGINE_FIELD(RosterServer);
    ENGINE_FIELD(InternalRosterServerAddress);
    ENGINE_FIELD(disableAudio);
    ENGINE_FIELD(useDebug);
    ENGINE_FIELD(consoleOverlay);
    ENGINE_FIELD(diskLog);
    ENGINE_FIELD(consoleOverlayAutoActiveOnError);
    ENGINE_FIELD(stopLoggingOnException);
    ENGINE_FIELD(disableCrowd);
    ENGINE_FIELD(disableScannedHeads);
    ENGINE_FIELD(showFPS);
    ENGINE_FIELD(autoPlay);
    ENGINE_FIELD(autoPlayTimeScaleEnabled);
    ENGINE_FIELD(autoPlayTimeScaleValue);
    ENGINE_FIELD(autoFranchise);
    ENGINE_FIELD(infiniteGame);
    ENGINE_FIELD(minimalGame);
    ENGINE_FIELD(skipToTeamSelect);
    ENGINE_FIELD(skipToHomeRunDerby);
    ENGINE_FIELD(skipToMainMenu);
    ENGINE_FIELD(skipIntroVideo);
    ENGINE_FIELD(skipRosterAndCmsUpdate);
    ENGINE_FIELD(disableOnboarding);
    ENGINE_FIELD(showTrajectories);
    ENGINE_FIELD(showHUDHitInfo);
    ENGINE_FIELD(postToSmokeTestServer);
    ENGINE_FIELD(disableManageRosterTutorial);
    ENGINE_FIELD(disablePostProcessing);
    ENGINE_FIELD(disableStackTrace);
    ENGINE_FIELD(disableAnalytics);
    ENGINE_FIELD(overrideLanguage);
    ENGINE_FIELD(languageOverride);
    ENGINE_FIELD(DebugFielderAnimation);
    ENGINE_FIELD(ForceFielderHandedness);
    ENGINE_FIELD(ForceBatterHandedness);
    ENGINE_FIELD(drawBestCatchersCatches);
    ENGINE_FIELD(warningChannel);
    ENGINE_FIELD(errorChannel);
    ENGINE_FIELD(infoLogChannel);
    ENGINE_FIELD(achievementsChannel);
    ENGINE_FIELD(aIChannel);
    ENGINE_FIELD(animationChannel);
    ENGINE_FIELD(bundlesChannel);
    ENGINE_FIELD(catchesChannel);
    ENGINE_FIELD(catchesDetailChannel);
    ENGINE_FIELD(gameplayChannel);
    ENGINE_FIELD(fieldingCameraChannel);
    ENGINE_FIELD(franchiseChannel);
    ENGINE_FIELD(iOChannel);
    ENGINE_FIELD(leaderboardsChannel);
    ENGINE_FIELD(mobileChannel);
    ENGINE_FIELD(networkChannel);
    ENGINE_FIELD(consoleASystemChannel);
    ENGINE_FIELD(qOSChannel);
    ENGINE_FIELD(releaseLogChannel);
    ENGINE_FIELD(renderingChannel);
    ENGINE_FIELD(replayChannel);
    ENGINE_FIELD(smokeTestChannel);
    ENGINE_FIELD(consoleCSystemChannel);
    ENGINE_FIELD(traceChannel);
    ENGINE_FIELD(uIChannel);
    ENGINE_FIELD(unitTestChannel);
    ENGINE_FIELD(voiceChatChannel);
    ENGINE_FIELD(consoleBSystemChannel);
    ENGINE_FIELD(personal1Channel);
    ENGINE_FIELD(personal2Channel);
    ENGINE_FIELD(personal3Channel);
    ENGINE_FIELD(personal4Channel);
    ENGINE_FIELD(personal5Channel);
    ENGINE_FIELD(personal6Channel);
    ENGINE_FIELD(personal7Channel);
    ENGINE_FIELD(personal8Channel);
    ENGINE_FIELD(personal9Channel);
}

ENGINE_TYPE(EmbeddedConfigFile, engine::Asset) {
    ENGINE_FIELD(Config);
}

ENGINE_TYPE(ConfigurationFileContainer, engine::Component) {
    type.Field("EmbeddedConfigFile", &ConfigurationFileContainer::_embedded);
    ENGINE_FIELD(_overlayTemplate);
}

ENGINE_TYPE(GameRevision, engine::Asset) {
    ENGINE_FIELD(_revision);
    ENGINE_FIELD(_version);
    ENGINE_FIELD(_changelist);
}

ConfigurationFile ConfigurationFile::FromXml(std::string_view document) {
    const engine::XmlElement root = engine::XmlElement::Parse(document);
    if (root.name != kConfigurationRoot) {
        throw engine::XmlError(fmt::format("its root is not {}", kConfigurationRoot));
    }
    ConfigurationFile config;
    for (const engine::XmlElement& element : root.children) {
        // An element that matches no field is skipped, a field without an element keeps its
        // default, and of two elements with one name the later wins.
        if (const engine::BoundField field = engine::Reflected::Of(config).FindField(element.name)) {
            SetFromText(field, engine::Trim(element.text));
        }
    }
    return config;
}

std::string ConfigurationFile::ToXml() const {
    engine::XmlElement root;
    root.name = kConfigurationRoot;
    for (const engine::FieldInfo& field : engine::FindType(typeid(ConfigurationFile))->fields) {
        const engine::Json value = field.Write(this);
        // A string goes in bare, without JSON quotes; other values are written as their JSON text,
        // so a switch that is off becomes false.
        root.Add(field.name, value.IsString() ? value.AsString() : engine::Trim(value.Dump()));
    }
    return root.ToDocument();
}

std::optional<ConfigurationFile> ConfigurationFile::Load() {
    const std::optional<std::string> document = engine::TryReadTextFile(_fileName);
    if (!document) {
        return std::nullopt;
    }
    // Only XmlError is turned into an absent record, which leaves Initialize to use the embedded
    // one. Other exceptions pass through.
    try {
        return FromXml(*document);
    } catch (const engine::XmlError& error) {
        engine::LogWarning("{} is ignored: {}", _fileName, error.what());
        return std::nullopt;
    }
}

void ConfigurationFile::Save() const {
    engine::WriteTextFile(std::filesystem::absolute(_fileName), ToXml());
}

ConfigurationFile ConfigurationFile::Create(const ConfigurationFile& configFileToCopy) {
    configFileToCopy.Save();
    return configFileToCopy;
}

void ConfigurationFile::Delete() {
    engine::RemoveFile(_fileName);
}

void ConfigurationFileContainer::Install(const Overlay* overlay) {
    g_overlay = overlay;
}

void ConfigurationFileContainer::ShowOverlay() {
    if (g_overlay != nullptr) {
        // The notice is kept because NoticeArea measures it later. The template must be set
        // whenever an overlay is installed.
        _notice = g_overlay->Show(*_overlayTemplate, _config);
    }
}

std::optional<engine::Rect> ConfigurationFileContainer::NoticeArea() const {
    if (!_notice || !_notice->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const engine::Label* text = _notice->GetComponentInChildren<engine::Label>();
    const engine::UiRoot* root = _notice->GetComponentInParent<engine::UiRoot>();
    if (text == nullptr || root == nullptr || root->Space() != engine::UiSpace::Screen) {
        return std::nullopt;
    }
    // The root's units run up from the screen's middle; the screen's pixels run down from its top.
    const engine::UiRect local = engine::ConvertRect(text->LocalRect(), text->GetNode(), &root->GetNode());
    const engine::Vec2 bottomLeft = root->LocalToScreen(local.min);
    const engine::Vec2 topRight = root->LocalToScreen(local.max);
    const float screenHeight = engine::Global<engine::Screen>().Size().y;
    // Screen corners of (100, 950) and (400, 1000) on a screen 1080 high give x 100, y 80, width
    // 300 and height 50.
    return engine::Rect{bottomLeft.x, screenHeight - topRight.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

void ConfigurationFileContainer::Initialize() {
    if (const std::optional<ConfigurationFile> fromFile = ConfigurationFile::Load()) {
        // The file's record replaces everything: a switch the file leaves out takes the default
        // from the struct, not the embedded record's value. It is stored before ShowOverlay, which
        // passes _config on.
        _config = *fromFile;
        ShowOverlay();
    } else {
        _config = _embedded->Config;
    }
}

}  // namespace game
