// A fresh folder per test for save files, with every log line captured.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Support/EngineReset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Base for the save tests. Each test starts with an empty dir_ and a file_ path at which nothing
// exists yet, so a test decides itself what the store finds there.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have slashes in their names, as in SaveStore/DamagedSaveFile, and
        // each slash would otherwise become a nested folder in the path.
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("tarvio-save-" + std::to_string(::getpid()) + "-" + name);
        // A run that was killed earlier may have left a folder under the same process id and name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "save.json";
        // The sink sorts by one question only: whatever is not an Error, of any other level, lands
        // in warnings_.
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            (level == Engine::LogLevel::Error ? errors_ : warnings_).emplace_back(line);
        });
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Sorted names of the files in the test folder, but the store's lock file.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() != ".lock") names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so tests could not compare lists without this
        // sort.
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the caller opens a store on it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir_;
    fs::path file_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};
