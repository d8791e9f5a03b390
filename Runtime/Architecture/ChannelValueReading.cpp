/*
 * Passes the field name and the caller's variable straight to the asset reader, one overload per
 * payload type. A new payload type needs its overload declared in the header as well, because the
 * concepts there decide from declarations whether a channel loads its values at all.
 */
#include "Runtime/Architecture/ChannelValueReading.h"

#include "Engine/Core/AssetReader.h"

namespace SOArchitecture::ChannelValues {

void Read(const Engine::AssetReader& reader, const char* field, bool& out) {
    reader.Read(field, out);
}
// An enum whose underlying type is int arrives here as its number and is cast back by the header's
// template.
void Read(const Engine::AssetReader& reader, const char* field, int& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, long& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, float& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, double& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, std::string& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, Engine::Vector2& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, Engine::Vector3& out) {
    reader.Read(field, out);
}
void Read(const Engine::AssetReader& reader, const char* field, Engine::Color& out) {
    reader.Read(field, out);
}

} // namespace SOArchitecture::ChannelValues
