/*
 * Keeps typed values in a map and, when the store has a path, mirrors the whole map to one JSON
 * file. Opening takes the lock first and then loads, because what loading may do on disk depends
 * on the lock. Reads go through Find, which wants the exact stored type; changes to a key go
 * through Put or DeleteKey to Changed, which marks the store dirty and, with auto-save on, writes
 * at once. Save rewrites the complete file, guided by shared flags: readOnly_ and locked_ stop it,
 * dirty_ says whether there is work, and failedWrites_ counts a streak of failures.
 */
#include "Engine/Save/SaveStore.h"

#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Save/AtomicFile.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

namespace {

// File type names, in the order of SaveStore::Value's alternatives.
constexpr const char* TypeNames[] = {"bool", "int", "float", "double", "string", "json"};

// Picks the name at compile time; the indices must follow the order of TypeNames. The last branch
// takes whatever type is left, so a new alternative of Value without its own branch would be
// reported as json.
template <class T> constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return TypeNames[0];
    else if constexpr (std::is_same_v<T, int>)
        return TypeNames[1];
    else if constexpr (std::is_same_v<T, float>)
        return TypeNames[2];
    else if constexpr (std::is_same_v<T, double>)
        return TypeNames[3];
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeNames[4];
    else
        return TypeNames[5];
}

// JSON has no NaN or infinity; they are written as text so that they survive a reopen.
nlohmann::json EncodeNumber(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

// Reverses EncodeNumber. Comparing a JSON value of another type with text is simply false, so
// null, objects and other words all end at the empty result.
std::optional<double> DecodeNumber(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Checks the range before narrowing, so a number that does not fit is refused instead of wrapping.
// The unsigned test must come first, because is_number_integer is true for unsigned numbers too:
// 18446744073709551615 read as int64 would become -1 and pass. 2147483648 is one above the int
// maximum and gives an empty result, as does 3.0, which is stored as a floating-point number.
std::optional<int> DecodeInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

// Decodes one {"type":..,"value":..} entry; on failure `problem` names the field at fault.
template <class Value>
std::optional<Value> DecodeEntry(const std::string& key, const nlohmann::json& entry, std::string& problem) {
    const std::string field = "values." + key;
    if (!entry.is_object()) {
        problem = "field '" + field + "' is not an object with a type and a value";
        return std::nullopt;
    }
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        problem = "field '" + field + ".type' is missing or not text";
        return std::nullopt;
    }
    const auto value = entry.find("value");
    if (value == entry.end()) {
        problem = "field '" + field + ".value' is missing";
        return std::nullopt;
    }
    const std::string& name = type->get_ref<const std::string&>();
    // Set before the value is tried, so each branch below can just fall through to the final
    // return. After a success the text is stale, and Load discards it.
    problem = "field '" + field + ".value' is not a valid " + name;
    if (name == "bool") {
        if (value->is_boolean()) return Value(value->get<bool>());
    } else if (name == "int") {
        if (auto n = DecodeInt(*value)) return Value(*n);
    } else if (name == "float") {
        auto n = DecodeNumber(*value);
        // NaN and the infinities are legal floats and pass. A finite double beyond the float
        // range, such as 1e39 against a maximum of about 3.4e38, is refused because converting it
        // would be undefined behaviour.
        if (n && (!std::isfinite(*n) || std::fabs(*n) <= std::numeric_limits<float>::max()))
            return Value(static_cast<float>(*n));
    } else if (name == "double") {
        if (auto n = DecodeNumber(*value)) return Value(*n);
    } else if (name == "string") {
        if (value->is_string()) return Value(value->get<std::string>());
    } else if (name == "json") {
        // Any JSON value is accepted here, null included, so a json entry cannot fail once it has
        // a value field.
        return Value(*value);
    } else {
        problem =
            "field '" + field + ".type' is \"" + name + "\", not bool, int, float, double, string or json";
    }
    return std::nullopt;
}

// Builds the entry that DecodeEntry reads back. The index of the active alternative selects the
// type name, which ties TypeNames to the order of Value. Floats are widened to double without
// loss, so narrowing them on load gives the same float.
template <class Value> nlohmann::json EncodeEntry(const Value& value) {
    nlohmann::json encoded = std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_floating_point_v<T>)
                return EncodeNumber(static_cast<double>(v));
            else
                return v;
        },
        value);
    return {{"type", TypeNames[value.index()]}, {"value", std::move(encoded)}};
}

// Empty until OpenMain or the first call of Main. Destroying the store it holds also writes
// pending changes and releases the lock.
std::unique_ptr<SaveStore> g_main;

} // namespace

// Lock must run before Load: it decides readOnly_, which Load and MoveAside consult before they
// remove or move anything. An in-memory store does neither.
SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    Lock();
    Load();
}

// Saves before unlocking, so the lock still covers the last write. The first failure of a streak
// was logged by WriteFailed, so the total is worth a line only from the second one on.
SaveStore::~SaveStore() {
    if (dirty_) Save();
    if (failedWrites_ > 1)
        Log::Error("Saving to " + Describe() + " failed " + std::to_string(failedWrites_) +
                   " times in a row; the last good save stays");
    AtomicFile::Unlock(lockFd_);
}

// Runs inside the constructor, so listeners of SavingFailed must be attached before the store is
// opened to hear about a busy file. At that moment values_ is still empty.
void SaveStore::Lock() {
    bool busy = false;
    lockFd_ = AtomicFile::TryLock(file_.string() + ".lock", busy);
    // Without a lock file (a folder without write access) no other game can save here either.
    if (!busy) return;
    readOnly_ = true;
    const std::string message = "Another game is using " + Describe() + "; this one runs without saving";
    Log::Warning(message);
    SavingFailed.Invoke(message);
}

// Counts every failure but reports only the first of a streak; Save sets the count back to zero
// after a good write. Three failures in a row give one log line and one event here, and the
// destructor then reports 3.
void SaveStore::WriteFailed(const std::string& error) {
    if (failedWrites_++ > 0) return;
    Log::Error(error + " (the last good save stays; further failures are counted, not repeated)");
    SavingFailed.Invoke(error);
}

std::string SaveStore::Describe() const {
    return file_.empty() ? std::string("the in-memory save store") : "save file '" + file_.string() + "'";
}

// Ends in one of three ways: a missing file leaves the store empty, a broken frame sends the whole
// file aside, and broken entries are skipped while the others are kept.
void SaveStore::Load() {
    // A temporary file left by a crash mid-save is incomplete by definition; the real file is whole.
    // Only the game holding the file may clear them: another game's write may be in progress.
    if (!readOnly_) AtomicFile::RemoveStaleTemps(file_);
    std::string error;

    std::string bytes;
    switch (AtomicFile::ReadAll(file_, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        return;
    case AtomicFile::ReadStatus::Failed:
        MoveAside(error);
        return;
    case AtomicFile::ReadStatus::Ok:
        break;
    }

    nlohmann::json root;
    std::vector<CheckedJson::Unreadable> unreadable;
    try {
        root = CheckedJson::ParseKeepingWhatFits(bytes, unreadable);
    } catch (const CheckedJson::Error& e) {
        MoveAside(std::string("it is not valid JSON: ") + e.what());
        return;
    }
    // A value that could not be read inside one entry costs that entry only; anywhere else the
    // file's frame itself is unreadable.
    const auto unreadableIn = [&](const std::string& field) -> const CheckedJson::Unreadable* {
        // Matches the field itself or something inside it, not a longer key with the same start:
        // 'values.Level' matches 'values.Level.value' and 'values.Level[0]', but not
        // 'values.Level2'.
        for (const auto& u : unreadable)
            if (u.field.compare(0, field.size(), field) == 0 &&
                (u.field.size() == field.size() || u.field[field.size()] == '.' ||
                 u.field[field.size()] == '['))
                return &u;
        return nullptr;
    };
    // rfind with position 0 is a starts-with test. Damage outside the entries leaves no frame to
    // rely on, so nothing is kept from such a file.
    for (const auto& u : unreadable)
        if (u.field.rfind("values.", 0) != 0) return MoveAside("field '" + u.field + "' " + u.reason);
    if (!root.is_object()) return MoveAside("its top level is not an object");
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return MoveAside("field 'version' is missing or not a whole number");
    // The match is exact, so older and newer files are both moved aside. Raising FormatVersion
    // without adding a conversion before this test would drop the progress in existing saves.
    if (*version != FormatVersion)
        return MoveAside("field 'version' is " + version->dump() + " but this game reads version " +
                         std::to_string(FormatVersion));
    const auto values = root.find("values");
    if (values == root.end() || !values->is_object())
        return MoveAside("field 'values' is missing or not an object");

    std::string problems;
    for (const auto& [key, entry] : values->items()) {
        std::string problem;
        // An entry the parser reported is refused before decoding, even if what remains of it
        // would decode.
        if (const auto* u = unreadableIn("values." + key))
            problem = "field '" + u->field + "' " + u->reason;
        else if (auto value = DecodeEntry<Value>(key, entry, problem)) {
            values_.emplace(key, std::move(*value));
            continue;
        }
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    if (problems.empty()) return;

    // Keep the readable values, but keep the original bytes too: the damaged entries may matter.
    MoveAside(problems);
    // After a successful move there is no file at the path, so the readable values are written
    // back at once instead of waiting for a change. dirty_ has to be set first because Save does
    // nothing for a clean store. If the move failed, locked_ makes Save report that instead of
    // writing.
    if (!values_.empty()) {
        dirty_ = true;
        Save();
    }
}

// Takes the unreadable file out of the way of later saves. A read-only store only logs; a
// successful move sets keptAside_, so SetAside makes no second copy; a failed move sets locked_,
// which blocks Save until DeleteFile has removed the file.
void SaveStore::MoveAside(const std::string& reason) {
    std::string error;
    if (readOnly_) {
        Log::Error("Cannot read " + Describe() + ": " + reason + ". Another game has it open, so it stays");
        return;
    }
    if (const auto moved = AtomicFile::MoveAside(file_, error)) {
        keptAside_ = true;
        Log::Error("Cannot read " + Describe() + ": " + reason + ". Moved it aside to '" + moved->string() +
                   (values_.empty() ? "'; starting from defaults"
                                    : "'; the readable entries are kept, the others start from defaults"));
        return;
    }
    locked_ = true;
    Log::Error("Cannot read " + Describe() + ": " + reason + ". Could not move it aside (" + error +
               "), so it will not be written over and progress will not be saved");
}

bool SaveStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Deleting a missing key is not a change, so it causes no write.
void SaveStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    Changed();
}

void SaveStore::DeleteFile() {
    values_.clear();
    // Nothing is left to write, so neither the next Save nor the destructor brings the file back.
    dirty_ = false;
    if (file_.empty()) return;
    std::string error;
    if (!AtomicFile::Remove(file_, error)) {
        Log::Error("Cannot delete " + Describe() + ": " + error);
        return;
    }
    // With the unreadable file gone there is nothing left to protect, so saving may start again.
    locked_ = false;
}

// Returns a pointer into values_, good only until that key is changed or removed. A missing key
// gives null silently, while a key of another type gives null with a warning. Nothing is
// converted: an int 3 is not found by GetFloat or GetDouble.
template <class T> const T* SaveStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&found->second)) return value;
    Log::Warning("Save key '" + std::string(key) + "' in " + Describe() + " is stored as " +
                 TypeNames[found->second.index()] + ", not " + TypeName<T>() + "; using the default");
    return nullptr;
}

// GetObject lives in the header and reads through Find.
template const nlohmann::json* SaveStore::Find<nlohmann::json>(std::string_view) const;

void SaveStore::WarnObjectUnreadable(std::string_view key, const char* reason) const {
    Log::Warning("Save key '" + std::string(key) + "' in " + Describe() +
                 " does not hold the expected object (" + reason + "); using the default");
}

bool SaveStore::GetBool(std::string_view key, bool def) const {
    const bool* value = Find<bool>(key);
    return value ? *value : def;
}

int SaveStore::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

// Not const, because a bad value is removed through SetAside. With a stored 12 and a range of 1 to
// 10 it returns def and gives 'is 12, outside the range 1 to 10' as the reason. The reason is
// built before the call, since the value pointer may dangle afterwards.
int SaveStore::GetIntInRange(std::string_view key, int def, int min, int max) {
    const int* value = Find<int>(key);
    if (!value) return def;
    if (*value >= min && *value <= max) return *value;
    SetAside(key, "is " + std::to_string(*value) + ", outside the range " + std::to_string(min) + " to " +
                      std::to_string(max));
    return def;
}

// Copies the file before dropping the key, because DeleteKey can save over the file immediately.
// The copy is skipped for an in-memory or read-only store, and when one was already kept this
// session.
void SaveStore::SetAside(std::string_view key, const std::string& why) {
    std::string kept;
    if (!file_.empty() && !readOnly_ && !keptAside_) {
        std::string error;
        const auto copy = AtomicFile::CopyAside(file_, error);
        // The error text, not the empty result, marks a failure. The key then stays in values_, so
        // the next attempt to use it comes back here and tries the copy again.
        if (!error.empty()) {
            // Without a copy the value stays stored: the default applies this session only.
            Log::Error("Cannot use save key '" + std::string(key) + "' in " + Describe() +
                       ": field 'values." + std::string(key) + ".value' " + why + "; using its default (" +
                       error + ")");
            return;
        }
        // No copy and no error still lets the key be dropped, but keptAside_ stays false, so a
        // later call tries to copy again.
        keptAside_ = copy.has_value();
        if (copy) kept = "; the file as it was is kept as '" + copy->string() + "'";
    }
    Log::Error("Cannot use save key '" + std::string(key) + "' in " + Describe() + ": field 'values." +
               std::string(key) + ".value' " + why + "; using its default" + kept);
    DeleteKey(key);
}

float SaveStore::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

double SaveStore::GetDouble(std::string_view key, double def) const {
    const double* value = Find<double>(key);
    return value ? *value : def;
}

std::string SaveStore::GetString(std::string_view key, std::string def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : def;
}

nlohmann::json SaveStore::GetJson(std::string_view key, nlohmann::json def) const {
    const nlohmann::json* value = Find<nlohmann::json>(key);
    return value ? *value : def;
}

// The parameter type of each setter selects the alternative of Value and so the type name in the
// file. A key must be read with the getter of the same type, or its default is returned.
void SaveStore::SetBool(std::string_view key, bool value) {
    Put(key, value);
}
void SaveStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void SaveStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void SaveStore::SetDouble(std::string_view key, double value) {
    Put(key, value);
}
void SaveStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}
void SaveStore::SetJson(std::string_view key, nlohmann::json value) {
    Put(key, std::move(value));
}

// Encodes the value once as a trial before touching the map, so a refused value leaves the old one
// in place and triggers no save. Storing an equal value again still counts as a change.
void SaveStore::Put(std::string_view key, Value value) {
    // Text that is not UTF-8 cannot be written as JSON; refusing it here keeps every later save working.
    try {
        (void)EncodeEntry(value).dump();
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Save key '" + std::string(key) + "' in " + Describe() + " was not stored: " + e.what());
        return;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    Changed();
}

// With auto-save on, each change rewrites the whole file; for many changes in a row, turn it off
// and call Save once. The result can be ignored because a failed write leaves dirty_ set.
void SaveStore::Changed() {
    dirty_ = true;
    if (autoSave_) Save();
}

// The order of the tests decides the result: a read-only store returns false even with nothing
// pending, while a locked one with nothing pending returns true and reports no failure.
bool SaveStore::Save() {
    if (file_.empty() || readOnly_) return false;
    if (!dirty_) return true;
    if (locked_) {
        WriteFailed("Not saving: " + Describe() + " could not be read or moved aside");
        return false;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        values[key] = EncodeEntry(value);
    const nlohmann::json root = {{"version", FormatVersion}, {"values", std::move(values)}};

    std::string error;
    if (!AtomicFile::WriteAll(file_, root.dump(1, '\t') + "\n", error)) {
        WriteFailed("Cannot write " + Describe() + ": " + error);
        return false;
    }
    if (failedWrites_ > 0)
        Log::Info("Saving to " + Describe() + " works again after " + std::to_string(failedWrites_) +
                  " failed writes");
    // Cleared only after the log line above has used the count. dirty_ too is cleared only on
    // success, which is what makes a failed write be retried.
    failedWrites_ = 0;
    dirty_ = false;
    return true;
}

// Returns a reference that ends with the store, so it must not be kept across OpenMain or
// ResetMain.
SaveStore& SaveStore::Main() {
    if (!g_main) {
        Log::Warning("The save store was used before it was opened; values are kept in memory only");
        g_main = std::make_unique<SaveStore>(std::filesystem::path());
    }
    return *g_main;
}

void SaveStore::OpenMain(const std::filesystem::path& dataDir) {
    // The old store must be gone before the new one is built: its destructor writes pending
    // changes and releases the lock, which the new store would otherwise find busy when opening
    // the same file.
    g_main.reset();
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // Not fatal: the store is opened anyway and works from memory.
    if (error) Log::Error("Cannot create the data folder '" + dataDir.string() + "': " + error.message());
    g_main = std::make_unique<SaveStore>(dataDir / MainFileName);
}

void SaveStore::ResetMain() {
    g_main.reset();
}

// Asks g_main directly instead of calling Main, which would create an in-memory store as a side
// effect.
bool SaveStore::MainIsReadOnly() {
    return g_main && !g_main->Writable();
}

bool SaveStore::MainSavingFails() {
    return g_main && g_main->SavingFails();
}

} // namespace Engine

namespace {
// A namespace-scope object, so ResetMain is handed over during static initialisation without a
// call from elsewhere.
const Engine::StateRegistration Registered{Engine::StateScope::Saves, 630, "Engine::SaveStore",
                                           &Engine::SaveStore::ResetMain};
} // namespace
