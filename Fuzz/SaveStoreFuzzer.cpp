// The save store's load of a file's bytes: any bytes give a store (a damaged file is moved aside
// byte for byte), and what a store writes it reads back to the same file.
#include "Engine/Core/Log.h"
#include "Engine/Save/SaveStore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Never freed: the clean-up at exit runs after the statics are gone.
const std::filesystem::path& Folder() {
    static const std::filesystem::path* const folder = [] {
        auto* dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                              ("tarvio-fuzz-save-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*dir);
        Engine::Log::SetEnabled(false);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return dir;
    }();
    return *folder;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path file = dir / "save.json";
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << input;

    std::string first;
    {
        Engine::SaveStore store(file);
        // A file refused for any reason is kept aside exactly as it was.
        bool movedAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0) {
                movedAside = true;
                if (Bytes(entry.path()) != input) std::abort();
            }
        if (!movedAside && !std::filesystem::exists(file)) std::abort();
        store.SetInt("FuzzMarker", 1);
        first = Bytes(file);
    }
    // Written once, read and written again: the same file.
    {
        Engine::SaveStore reopened(file);
        reopened.SetInt("FuzzMarker", 1);
    }
    if (Bytes(file) != first) std::abort();
    return 0;
}
