// Settings assets from arbitrary bytes, through the asset database's JSON reader and every asset
// type the game registers: each input is loaded or refused with an AssetError, never more.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Never freed: the clean-up at exit runs after the statics are gone.
const std::filesystem::path& Root() {
    static const std::filesystem::path* const root = [] {
        auto* dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                              ("tarvio-fuzz-assets-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*dir);
        Engine::Log::SetEnabled(false);
        Engine::AssetDatabase::SetRoot(*dir);
        std::atexit([] { std::filesystem::remove_all(Root()); });
        return dir;
    }();
    return *root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path root = Root();
    std::ofstream(root / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        Engine::AssetDatabase::LoadAny("Fuzz");
    } catch (const Engine::AssetError&) {
    }
    Engine::AssetDatabase::Reset();
    return 0;
}
