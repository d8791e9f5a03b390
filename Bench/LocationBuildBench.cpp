// Building a level's location scene the way a level load does: the level file read and checked,
// the tiles, road meshes, props and race line made, and the first frame run (where meshes that
// follow a rebuilt spline regenerate). Runs on the longest authored level.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Scenes/Locations/LocationScene.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// The authored level with the most tiles.
std::string LargestLevel() {
    std::string best;
    size_t most = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TARVIO_ASSET_DIR) / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        const auto level = Tarvio::Levels::LevelFileReader::ReadFile(entry.path());
        if (level.tiles.size() > most) {
            most = level.tiles.size();
            best = entry.path().string();
        }
    }
    return best;
}

void BM_BuildLargestLocationScene(benchmark::State& state) {
    Testing::ResetEngine();
    const std::string file = LargestLevel();
    double realtime = 0.0;
    for (auto _ : state) {
        Engine::Scene* scene = Engine::SceneManager::CreateScene("Location");
        Scenes::BuildLocationContent(*scene, file);
        realtime += 1.0 / 60.0;
        Engine::FrameLoop::Step(1.f / 60.f, realtime);
        state.PauseTiming();
        Engine::SceneManager::Reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::filesystem::path(file).stem().string());
    Testing::ResetEngine();
}
BENCHMARK(BM_BuildLargestLocationScene)->Unit(benchmark::kMillisecond);

} // namespace
