/*
 * Picks the wanted language, reads its file from the shipped bundle and hands the text to the
 * global text table. The current language is recorded only after a successful read, so a failed
 * switch can be tried again.
 */
#include "game/localization/localization_manager.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"

namespace game {

ENGINE_TYPE(LocalizationManager, engine::Component) {}

void LocalizationManager::Init() {
    framework::GameHooks::Get().localizedText = [](const std::string& key) { return engine::Localize(key); };
    // SetLanguage returns at once for the current language, which starts as Unknown. Passing on an
    // Unknown system language would therefore load nothing, so the default is put in here.
    SetLanguage(IsSupported(GetLanguage()) ? GetLanguage() : DefaultLanguage);
}

bool LocalizationManager::IsSupported(SystemLanguage language) {
    return std::ranges::find(SupportedLanguages, language) != SupportedLanguages.end();
}

std::optional<std::string> LocalizationManager::ReadLanguageFile(SystemLanguage language) {
    try {
        const auto bundle = engine::Bundle::OpenFile(engine::Bundle::ShippedPath(LanguageBundleName));
        const auto file = bundle->Load<engine::TextAsset>(TextPath + engine::EnumName(language) + ".txt");
        bundle->Unload(true);
        // A null asset and a ContentError both end as nullopt, but only the error is logged.
        return file ? std::optional(file->Text()) : std::nullopt;
    } catch (const engine::ContentError& error) {
        framework::Log::Warning("{0}", error.what());
        return std::nullopt;
    }
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    if (language == _currentLanguage) {
        return;
    }
    // An unsupported language falls back before the read: Korean loads the English file, and
    // English is what gets recorded.
    const SystemLanguage available = IsSupported(language) ? language : DefaultLanguage;
    if (LanguageLoadingTask::SetLanguage(available)) {
        _currentLanguage = available;
    }
}

void LocalizationManager::SetOverrideLanguage(SystemLanguage language) {
    _overrideLanguage = language;
    SetLanguage(GetLanguage());
}

SystemLanguage LocalizationManager::GetLanguage() const {
    return _overrideLanguage != SystemLanguage::Unknown ? _overrideLanguage : engine::Global<SystemLocale>().Language();
}

bool LanguageLoadingTask::SetLanguage(SystemLanguage language) {
    const std::optional<std::string> file = LocalizationManager::ReadLanguageFile(language);
    if (file) {
        // The name stored here is what UILocalization::CountOf parses back into a SystemLanguage.
        engine::TextTable::Get().Load(engine::EnumName(language), *file);
    }
    return file.has_value();
}

}  // namespace game
