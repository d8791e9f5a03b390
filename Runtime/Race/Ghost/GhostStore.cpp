#include "Runtime/Race/Ghost/GhostStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Save/AtomicFile.h"
#include "Engine/Save/SaveStore.h"

#include <system_error>

namespace Tarvio::Race::Ghost {

namespace AtomicFile = Engine::AtomicFile;

namespace {
// Ghost writes that failed in a row (a full disk, a read-only folder): the first is logged, the
// rest counted and said when writing works again.
int g_failedWrites = 0;
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 655,
                                           "Tarvio::Race::Ghost::GhostStore", [] { g_failedWrites = 0; }};
} // namespace

std::optional<GhostStore> GhostStore::ForMainSave() {
    const std::filesystem::path& save = Engine::SaveStore::Main().File();
    if (save.empty()) return std::nullopt;
    return GhostStore(save.parent_path() / "ghosts");
}

std::filesystem::path GhostStore::FileFor(int raceLevelIndex) const {
    return folder_ / ("level_" + std::to_string(raceLevelIndex) + ".bin");
}

std::optional<GhostFile::Contents> GhostStore::Load(int raceLevelIndex) const {
    const std::filesystem::path file = FileFor(raceLevelIndex);
    std::string bytes, error;
    switch (AtomicFile::ReadAll(file, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        return std::nullopt;
    // A failed read leaves the file where it is, since its contents were never seen; only a file
    // that was read but does not decode is moved aside.
    case AtomicFile::ReadStatus::Failed:
        Engine::Log::Warning("Ghost file '" + file.string() + "' cannot be read (" + error +
                             "); no ghost this race");
        return std::nullopt;
    case AtomicFile::ReadStatus::Ok:
        break;
    }
    auto contents = GhostFile::Decode(bytes, error);
    if (!contents) SetAside(file, error);
    return contents;
}

bool GhostStore::SetAside(const std::filesystem::path& file, const std::string& why) const {
    std::string moveError;
    const auto aside = AtomicFile::MoveAside(file, moveError);
    Engine::Log::Warning("Ghost file '" + file.string() + "' is ignored: " + why +
                         (aside ? "; kept as '" + aside->string() + "'"
                                : "; it could not be moved aside (" + moveError + ")"));
    return aside.has_value();
}

// Unlike Load, this also moves a file aside when the read itself fails, because the caller is
// about to write to that path. The decoded run is thrown away: only whether it decodes counts, not
// how good its time is.
bool GhostStore::MayReplace(const std::filesystem::path& file) const {
    std::string bytes, error;
    const AtomicFile::ReadStatus status = AtomicFile::ReadAll(file, bytes, error);
    if (status == AtomicFile::ReadStatus::Missing) return true;
    if (status == AtomicFile::ReadStatus::Failed) return SetAside(file, error);
    return GhostFile::Decode(bytes, error) || SetAside(file, error);
}

bool GhostStore::Store(int raceLevelIndex, const GhostRun& run, float raceTime) const {
    // Another game holds the save folder: this one saves nothing, ghosts included.
    if (Engine::SaveStore::MainIsReadOnly()) return false;
    const std::filesystem::path file = FileFor(raceLevelIndex);
    // This game is the folder's one writer, so a temporary file beside it is a crashed write's.
    AtomicFile::RemoveStaleTemps(file);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A file this game cannot read may matter to another version: it is moved aside first, and
    // never written over when that fails.
    if (!ec && !MayReplace(file)) {
        Engine::Log::Error("The ghost file '" + file.string() +
                           "' is not replaced: it is unreadable and stays");
        return false;
    }
    std::string error;
    if (ec || !AtomicFile::WriteAll(file, GhostFile::Encode(run, raceTime), error)) {
        if (g_failedWrites++ == 0)
            Engine::Log::Error("Cannot write the ghost file '" + file.string() + "': " +
                               (ec ? ec.message() : error) + " (further failures are counted, not repeated)");
        return false;
    }
    if (g_failedWrites > 0)
        Engine::Log::Info("Ghost files are written again after " + std::to_string(g_failedWrites) +
                          " failed writes");
    g_failedWrites = 0;
    return true;
}

} // namespace Tarvio::Race::Ghost
