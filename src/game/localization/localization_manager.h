#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/async/task.h"
#include "framework/core/singleton.h"
#include "game/localization/system_language.h"

namespace game {

/// Loads the texts of one language when it is created: the forced language, else the system's, else English.
class LocalizationManager : public framework::ManagerSingleton<LocalizationManager> {
public:
    static constexpr std::array SupportedLanguages = {SystemLanguage::English, SystemLanguage::French,
                                                      SystemLanguage::Spanish, SystemLanguage::German,
                                                      SystemLanguage::Japanese};
    static constexpr SystemLanguage DefaultLanguage = SystemLanguage::English;
    /// The shipped bundle of the language files, and the folder of each file in it.
    static constexpr const char* LanguageBundleName = "languages";
    static constexpr const char* TextPath = "Assets/Texts/";

    static bool IsSupported(SystemLanguage language);
    /// Nothing when the language has no file.
    static std::optional<std::string> ReadLanguageFile(SystemLanguage language);

    /// When the file cannot be read, the texts stay as they were.
    void SetLanguage(SystemLanguage language);
    /// Unknown follows the system again.
    void SetOverrideLanguage(SystemLanguage language);
    /// The language that is wanted, whether or not it has texts.
    SystemLanguage GetLanguage() const;
    /// The language whose texts are loaded.
    SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    SystemLanguage OverrideLanguage() const { return _overrideLanguage; }

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(LocalizationManager);

    SystemLanguage _currentLanguage = SystemLanguage::Unknown;
    SystemLanguage _overrideLanguage = SystemLanguage::Unknown;
};

/// Loads a language's texts as it starts, with no fallback and without telling the manager.
class LanguageLoadingTask : public framework::Task {
public:
    explicit LanguageLoadingTask(SystemLanguage language) : _language(language) {}

    /// Whether the language had a file.
    static bool SetLanguage(SystemLanguage language);

protected:
    void DoStart() override { SetLanguage(_language); }

private:
    SystemLanguage _language;
};

}  // namespace game
