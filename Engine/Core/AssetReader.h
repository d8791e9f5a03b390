// Reads a settings asset's fields from its JSON object. A missing field keeps its default; a
// field of the wrong kind, or a number that does not fit it, throws an AssetError naming the
// file and the field.
#pragma once

#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// How a JSON value becomes a C++ value; returns false when the value has the wrong kind.
// Specialise it for a type of your own.
template <class T, class Enable = void> struct JsonValue;

template <> struct JsonValue<bool> {
    static bool Read(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

template <class T> struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out) { return CheckedJson::ReadNumber(j, out); }
};

template <class T> struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const nlohmann::json& j, T& out) { return CheckedJson::ReadNumber(j, out); }
};

template <class T> struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& j, T& out) {
        std::underlying_type_t<T> n{};
        if (!CheckedJson::ReadNumber(j, n)) return false;
        out = static_cast<T>(n);
        return true;
    }
};

template <> struct JsonValue<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

template <> struct JsonValue<Vector2> { static bool Read(const nlohmann::json& j, Vector2& out); };
template <> struct JsonValue<Vector3> { static bool Read(const nlohmann::json& j, Vector3& out); };
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct JsonValue<Color> { static bool Read(const nlohmann::json& j, Color& out); };

template <> struct JsonValue<ObjectTemplate> {
    static bool Read(const nlohmann::json& j, ObjectTemplate& out) {
        if (!j.is_string()) return false;
        out.name = j.get<std::string>();
        return true;
    }
};

template <class T> struct JsonValue<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> values(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!JsonValue<T>::Read(j[i], values[i])) return false;
        out = std::move(values);
        return true;
    }
};

class AssetReader {
public:
    AssetReader(const nlohmann::json& json, std::string file, std::string path = "")
        : json_(json), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& Json() const { return json_; }
    const std::string& File() const { return file_; }
    bool Has(const char* field) const { return json_.is_object() && json_.contains(field); }

    template <class T> void Read(const char* field, T& out) const {
        if (!Has(field)) return;
        const nlohmann::json& value = json_[field];
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            std::string problem;
            if (!CheckedJson::ReadNumber(value, out, &problem)) Fail(field, problem);
        } else if (!JsonValue<T>::Read(value, out)) {
            Fail(field, CheckedJson::RefusalReason(value));
        }
    }

    // A count or size the game allocates from, refused outside [min, max] with the bound named.
    void ReadCount(const char* field, int& out, int min, int max) const;

    template <class T> void ReadRequired(const char* field, T& out) const {
        if (!Has(field)) Fail(field, "is missing");
        Read(field, out);
    }

    // A field naming another asset by its resource name.
    template <class A> void Ref(const char* field, A*& out) const;
    template <class A> void RefList(const char* field, std::vector<A*>& out) const;

    // A nested object, read with the same error reporting.
    AssetReader Child(const char* field) const;
    // An element of an array field.
    AssetReader Element(const char* field, size_t index) const;
    size_t Count(const char* field) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    const nlohmann::json& json_;
    std::string file_;
    std::string path_;
};

} // namespace Engine

#include "Engine/Core/AssetDatabase.h"

namespace Engine {

template <class A> void AssetReader::Ref(const char* field, A*& out) const {
    if (!Has(field)) return;
    const auto& v = json_[field];
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) Fail(field, "must name an asset");
    try {
        out = AssetDatabase::Load<A>(v.get<std::string>());
    } catch (const AssetError& e) {
        Fail(field, std::string("refers to an asset that cannot be loaded: ") + e.what());
    }
}

template <class A> void AssetReader::RefList(const char* field, std::vector<A*>& out) const {
    if (!Has(field)) return;
    const auto& v = json_[field];
    if (!v.is_array()) Fail(field, "must be a list of asset names");
    std::vector<A*> result;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!v[i].is_string()) Fail(name, "must name an asset");
        try {
            result.push_back(AssetDatabase::Load<A>(v[i].get<std::string>()));
        } catch (const AssetError& e) {
            Fail(name, std::string("refers to an asset that cannot be loaded: ") + e.what());
        }
    }
    out = std::move(result);
}

} // namespace Engine
