// The save store: typed values (bool, int, float, double, text and JSON objects) by string key in
// one save file that survives restarts. Each value is kept with its type:
//   {"version":1,"values":{"CurrentLevel":{"type":"int","value":3}}}
// Writes are atomic, so a crash mid-save leaves the old or the new file whole. A file that cannot
// be read is moved aside (never overwritten or deleted); its readable entries are kept and only
// the unreadable ones fall back to their defaults.
// One game at a time writes a save file: the store holds an advisory lock ("<file>.lock") while it
// is open; a second store on the same file reads it but never writes, moves or deletes anything.
// A write that keeps failing (a full disk, a read-only folder) is logged once, then counted.
// Depends on Engine/Core/Log, Engine/Core/Event and nlohmann-json. Main thread only.
#pragma once

#include "Engine/Core/Event.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class SaveStore {
public:
    static constexpr int FormatVersion = 1;
    static constexpr const char* MainFileName = "save.json";

    // Reads `file` if it exists. An empty path gives a store that keeps values in memory only.
    explicit SaveStore(std::filesystem::path file);
    // Writes pending changes, so values set with auto-save off are not lost on a clean exit.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // False when another game holds the save file: this one keeps its changes in memory only.
    bool Writable() const { return !readOnly_; }
    // True while saving does not work: another game holds the file, an unreadable file could not
    // be moved aside, or the last write failed.
    bool SavingFails() const { return readOnly_ || locked_ || failedWrites_ > 0; }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Removes every key and the file itself.
    void DeleteFile();

    // A value stored under another type reads as `def`, with a warning naming the key.
    bool GetBool(std::string_view key, bool def) const;
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    double GetDouble(std::string_view key, double def) const;
    std::string GetString(std::string_view key, std::string def) const;
    nlohmann::json GetJson(std::string_view key, nlohmann::json def) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string value);
    void SetJson(std::string_view key, nlohmann::json value);

    // The int under `key` when it lies in [min, max]. Otherwise `def`, and the stored value is
    // set aside (SetAside), so one value out of its range costs that value only.
    int GetIntInRange(std::string_view key, int def, int min, int max);

    // Drops a stored value the game cannot use, naming the file and the field and why; the file as
    // it was is kept aside first (once a session), so the value is not lost.
    void SetAside(std::string_view key, const std::string& why);

    // Serialisable objects go through nlohmann's to_json / from_json for T.
    template <class T> T GetObject(std::string_view key, T def) const;
    template <class T> void SetObject(std::string_view key, const T& value) {
        SetJson(key, nlohmann::json(value));
    }

    // On (the default), every change is written at once; off, changes wait for Save().
    void SetAutoSave(bool on) { autoSave_ = on; }
    bool AutoSave() const { return autoSave_; }
    bool Dirty() const { return dirty_; }

    // Writes pending changes. False (with an error logged) when they could not be written; they
    // stay pending and the next Save() tries again. Always false for an in-memory store.
    bool Save();

    // The game's store, "save.json" inside `dataDir` (created if needed). Used before OpenMain,
    // Main() warns once and keeps values in memory only.
    static SaveStore& Main();
    static void OpenMain(const std::filesystem::path& dataDir);
    // Writes and closes the game's store; for tests.
    static void ResetMain();
    // Whether the game's store is open without saving (another game holds it); false when closed.
    static bool MainIsReadOnly();
    // Whether the game's store is open and SavingFails(); false when closed.
    static bool MainSavingFails();

    // Raised with the log line when saving stops working: the first failed write after a good
    // one (a full disk, a read-only folder), or a store opened without saving because another
    // game holds the file. Not raised again while the failure lasts. For the on-screen notice.
    static inline Event<const std::string&> SavingFailed;

private:
    using Value = std::variant<bool, int, float, double, std::string, nlohmann::json>;

    template <class T> const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Changed();
    void Load();
    void MoveAside(const std::string& reason);
    void Lock();
    void WriteFailed(const std::string& error);
    std::string Describe() const;
    void WarnObjectUnreadable(std::string_view key, const char* reason) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool autoSave_ = true;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: it is never written over.
    bool locked_ = false;
    // Another game holds the file (see Lock): nothing is written, moved or deleted.
    bool readOnly_ = false;
    int lockFd_ = -1;
    // The file as read is kept aside already this session.
    bool keptAside_ = false;
    // Writes failed in a row since the last good one: the first is logged, the rest counted.
    int failedWrites_ = 0;
};

template <class T> T SaveStore::GetObject(std::string_view key, T def) const {
    const nlohmann::json* json = Find<nlohmann::json>(key);
    if (!json) return def;
    try {
        return json->template get<T>();
    } catch (const std::exception& e) {
        WarnObjectUnreadable(key, e.what());
        return def;
    }
}

} // namespace Engine
