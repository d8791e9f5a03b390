// How a scene builder fills a component's asset references: the field's own type says what kind
// of asset to load, so a builder names only the field and the asset.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Optional.h"

namespace Scenes {

// The asset `name` as the field's type; an error is logged and the field left null when the
// asset is missing or of another type (the component reports the gap when it starts).
template <class T> void Wire(T*& field, const char* name) {
    field = Engine::AssetDatabase::TryLoad<T>(name);
}

// For content the scene cannot go without: throws the loader's error (naming the file and field).
template <class T> void WireRequired(T*& field, const char* name) {
    field = Engine::AssetDatabase::Load<T>(name);
}

// For content a build may leave out: null without a message when there is no asset of that name.
template <class T> void WireOptional(T*& field, const char* name) {
    field = Engine::AssetDatabase::Exists(name) ? Engine::AssetDatabase::TryLoad<T>(name) : nullptr;
}

// The same for a field the component may go without (`Engine::Optional<T*>`).
template <class T> void Wire(Engine::Optional<T*>& field, const char* name) {
    field = Engine::AssetDatabase::TryLoad<T>(name);
}
template <class T> void WireRequired(Engine::Optional<T*>& field, const char* name) {
    field = Engine::AssetDatabase::Load<T>(name);
}
template <class T> void WireOptional(Engine::Optional<T*>& field, const char* name) {
    field = Engine::AssetDatabase::Exists(name) ? Engine::AssetDatabase::TryLoad<T>(name) : nullptr;
}

} // namespace Scenes
