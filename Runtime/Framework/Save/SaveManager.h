// The framework's save wrapper: typed values by string key in the game's one save file (bool, int,
// float, double, text, and any type with nlohmann to_json/from_json as a JSON object).
#pragma once

#include "Engine/Save/SaveStore.h"

#include <string>
#include <type_traits>

namespace Corvex::Scripts::Systems {

class SaveManager {
public:
    // Stores `value` under `identifier`, replacing any earlier value.
    template <class T> static void Save(const std::string& identifier, const T& value) {
        auto& store = Engine::SaveStore::Main();
        if constexpr (std::is_same_v<T, bool>)
            store.SetBool(identifier, value);
        else if constexpr (std::is_same_v<T, int>)
            store.SetInt(identifier, value);
        else if constexpr (std::is_same_v<T, float>)
            store.SetFloat(identifier, value);
        else if constexpr (std::is_same_v<T, double>)
            store.SetDouble(identifier, value);
        else if constexpr (std::is_convertible_v<T, std::string>)
            store.SetString(identifier, std::string(value));
        else
            store.SetObject(identifier, value);
    }

    // The stored value, or `defaultValue` when the key is absent.
    template <class T> static T Load(const std::string& identifier, const T& defaultValue) {
        auto& store = Engine::SaveStore::Main();
        if constexpr (std::is_same_v<T, bool>)
            return store.GetBool(identifier, defaultValue);
        else if constexpr (std::is_same_v<T, int>)
            return store.GetInt(identifier, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return store.GetFloat(identifier, defaultValue);
        else if constexpr (std::is_same_v<T, double>)
            return store.GetDouble(identifier, defaultValue);
        else if constexpr (std::is_same_v<T, std::string>)
            return store.GetString(identifier, defaultValue);
        else
            return store.GetObject(identifier, defaultValue);
    }

    // The stored int when it lies in [min, max]; otherwise `defaultValue`, and the value is set
    // aside naming the file and the field.
    static int LoadInRange(const std::string& identifier, int defaultValue, int min, int max) {
        return Engine::SaveStore::Main().GetIntInRange(identifier, defaultValue, min, max);
    }

    static void Delete(const std::string& identifier) { Engine::SaveStore::Main().DeleteKey(identifier); }
    // Deletes the whole save file.
    static void DeleteAll() { Engine::SaveStore::Main().DeleteFile(); }
    static bool Exists(const std::string& identifier) { return Engine::SaveStore::Main().HasKey(identifier); }
};

} // namespace Corvex::Scripts::Systems
