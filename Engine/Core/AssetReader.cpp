/*
 * Turns JSON values into vectors and colours and steps into nested objects and lists. Each nested
 * reader carries the file name and a longer path, so a failure deep inside still names its full
 * place: Child("engine"), then Element("gears", 2), failing on "ratio" reports
 * "engine.gears[2].ratio". Nested readers refer to the parsed document without copying it, so it
 * must outlive them.
 */
#include "Engine/Core/AssetReader.h"

namespace Engine {

namespace {
// The caller's array needs room for max floats. Slots past the list's length keep their values,
// and a failure may leave earlier slots written, so callers pass a local array.
bool ReadFloats(const nlohmann::json& j, float* out, size_t min, size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!CheckedJson::ReadNumber(j[i], out[i])) return false;
    }
    return true;
}
} // namespace

bool JsonValue<Vector2>::Read(const nlohmann::json& j, Vector2& out) {
    float v[2];
    if (!ReadFloats(j, v, 2, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool JsonValue<Vector3>::Read(const nlohmann::json& j, Vector3& out) {
    float v[3];
    if (!ReadFloats(j, v, 3, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool JsonValue<Color>::Read(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    // Alpha starts at 1, so [1, 0, 0] becomes opaque red.
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

AssetReader AssetReader::Child(const char* field) const {
    // Unlike Read, a missing field is an error here; test Has first for an optional object.
    if (!Has(field) || !json_[field].is_object()) Fail(field, "must be an object");
    return AssetReader(json_[field], file_, path_ + field + ".");
}

size_t AssetReader::Count(const char* field) const {
    // A missing list counts as empty, so a loop over its elements simply does nothing.
    if (!Has(field)) return 0;
    if (!json_[field].is_array()) Fail(field, "must be a list");
    return json_[field].size();
}

AssetReader AssetReader::Element(const char* field, size_t index) const {
    std::string name = std::string(field) + "[" + std::to_string(index) + "]";
    // Count also rejects a field that is not a list, so the indexing below only meets arrays.
    if (index >= Count(field)) Fail(name, "is missing");
    return AssetReader(json_[field][index], file_, path_ + name + ".");
}

void AssetReader::ReadCount(const char* field, int& out, int min, int max) const {
    if (!Has(field)) return;
    std::string problem;
    if (!CheckedJson::ReadCount(json_[field], out, min, max, &problem)) Fail(field, problem);
}

void AssetReader::Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(file_ + ": field \"" + path_ + field + "\" " + problem);
}

} // namespace Engine
