#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Thrown for text that is no JSON, and for a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in the order written. Cheap to include, unlike the parser behind it.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Float, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    template <std::integral T>
    Json(T value) : Json() {
        _kind = Kind::Integer;
        _integer = static_cast<int64_t>(value);
    }
    /// Keeps a stray pointer from turning into a bool.
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members);
    static Json Object();
    /// Comments are allowed; a member written twice is not.
    static Json Parse(std::string_view text);

    /// On one line, or indented with short arrays kept on a line.
    std::string Dump(bool pretty = false) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// The number of items or members; 0 for any other kind.
    size_t Size() const;
    const Json& At(size_t index) const;
    /// Turns null into an array.
    Json& Add(Json item);

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws when the member is missing.
    const Json& At(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return At(key); }
    /// Adds the member when it is missing, and turns null into an object.
    Json& operator[](std::string_view key);
    bool Remove(std::string_view key);

    /// A member's value, or `fallback` when it is missing.
    bool Get(std::string_view key, bool fallback) const;
    int Get(std::string_view key, int fallback) const;
    float Get(std::string_view key, float fallback) const;
    std::string Get(std::string_view key, const char* fallback) const;

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _float = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine
