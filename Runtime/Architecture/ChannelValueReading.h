// Reads a value channel's authored values ("debugValue", "lastValue") for the payloads that have
// a file form: booleans, numbers, enums (as their number), text, 2D and 3D vectors and colours.
// The reading lives in the .cpp, so including a channel does not bring in the JSON library.
#pragma once

#include <string>
#include <type_traits>

namespace Engine {
class AssetReader;
struct Color;
struct Vector2;
struct Vector3;
} // namespace Engine

namespace SOArchitecture::ChannelValues {

// Each keeps `out` when the field is missing and throws an AssetError naming the file and the
// field when the value has the wrong kind or does not fit.
void Read(const Engine::AssetReader& reader, const char* field, bool& out);
void Read(const Engine::AssetReader& reader, const char* field, int& out);
void Read(const Engine::AssetReader& reader, const char* field, long& out);
void Read(const Engine::AssetReader& reader, const char* field, float& out);
void Read(const Engine::AssetReader& reader, const char* field, double& out);
void Read(const Engine::AssetReader& reader, const char* field, std::string& out);
void Read(const Engine::AssetReader& reader, const char* field, Engine::Vector2& out);
void Read(const Engine::AssetReader& reader, const char* field, Engine::Vector3& out);
void Read(const Engine::AssetReader& reader, const char* field, Engine::Color& out);

template <class T>
concept ReadableDirectly = requires(const Engine::AssetReader& reader, T& value) {
    Read(reader, "", value);
};

template <class T>
requires std::is_enum_v<T> && ReadableDirectly<std::underlying_type_t<T>>
void Read(const Engine::AssetReader& reader, const char* field, T& out) {
    auto number = static_cast<std::underlying_type_t<T>>(out);
    Read(reader, field, number);
    out = static_cast<T>(number);
}

template <class T>
concept Readable = requires(const Engine::AssetReader& reader, T& value) {
    Read(reader, "", value);
};

} // namespace SOArchitecture::ChannelValues
