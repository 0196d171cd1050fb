/*
 * Loads key-value settings from a JSON file into a map when constructed, serves typed reads from
 * the map, and writes it back on Save or destruction. The setters go through Set, which marks the
 * map as changed, and Save writes only when that mark is set. With no file name everything stays
 * in memory and Save reports success.
 */
#include "engine/core/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace engine {

Settings::Settings() {
    // A run without a player's folder keeps its settings in memory.
    if (UserFolder().empty()) {
        return;
    }
    _file = (UserFolder() / "settings.json").string();
    const std::optional<std::string> text = TryReadTextFile(_file);
    if (!text) {
        return;
    }
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // so takes the same branch as a wrong top level.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        // The defaults will be written in its place, so the player's own file is kept beside them.
        const Path aside = _file + ".damaged";
        std::error_code failure;
        std::filesystem::rename(_file, aside, failure);
        if (!failure) {
            _setAsideFile = aside.filename().string();
        }
        LogWarning("{} is damaged; the default settings are used and it is kept as {}.", _file, aside.string());
        return;
    }
    // Values go straight into the map and not through Set, so loading alone does not cause a save.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

Settings::~Settings() {
    Save();
}

template <class T>
T Settings::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // The stored type must match exactly: after SetInt with 1, GetFloat with a fallback of 0.5
    // gives 0.5.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

void Settings::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Settings::Has(std::string_view key) const {
    return _values.contains(key);
}

void Settings::Remove(std::string_view key) {
    // The mark is only ever added to here, so removing a missing key does not lose an earlier
    // change.
    _changed |= _values.erase(std::string(key)) > 0;
}

void Settings::Clear() {
    _changed |= !_values.empty();
    _values.clear();
}

bool Settings::Save() {
    if (!_changed || _file.empty()) {
        return true;
    }
    // Starting from an object makes empty settings save as {}; a plain null would count as damaged
    // at the next start.
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& plain) { stored[key] = plain; }, value);
    }
    try {
        // Invalid UTF-8 in a string is replaced, since dump would otherwise throw an error that
        // the handler below does not catch.
        WriteTextFile(_file, stored.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const FileError& error) {
        LogError("{}", error.what());
        return false;
    }
    // Cleared only after a successful write, so a failed one is tried again by the next Save or
    // the destructor.
    _changed = false;
    return true;
}

}  // namespace engine
