#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Key-value settings that outlast the run: `Global<Settings>()`, kept in "settings.json" in the player's folder.
/// A key that is missing, or holds another kind of value, reads as the fallback.
class Settings {
public:
    Settings();
    /// Saves whatever has changed.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    /// The name under which a damaged settings file was kept when this run began; empty when there was none.
    const std::string& SetAsideFile() const { return _setAsideFile; }
    void Remove(std::string_view key);
    void Clear();

    /// Writes the file now if anything has changed. A failure is logged and gives false.
    bool Save();

private:
    std::string _setAsideFile;
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::string _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace engine
