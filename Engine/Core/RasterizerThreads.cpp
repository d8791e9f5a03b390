/*
 * Gives llvmpipe twice as many threads as there are allowed cores, within a fixed cap, and passes
 * the number on through the environment. g_setHere records that the value came from here, so the
 * later undo never removes one the user set.
 */
#include "Engine/Core/RasterizerThreads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {
bool g_setHere = false;
// llvmpipe refuses more than this many threads.
constexpr int MaxThreads = 16;
} // namespace

int AllowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

int SoftwareRasterizerThreads(int cores) {
    // 1 core gives 2 threads and 4 give 8; 12 would give 24 and is cut to 16.
    return std::clamp(2 * std::max(cores, 1), 1, MaxThreads);
}

bool ChooseSoftwareRasterizerThreads() {
    if (const char* set = std::getenv("LP_NUM_THREADS"); set && *set) return false;
    const std::string value = std::to_string(SoftwareRasterizerThreads(AllowedCores()));
    g_setHere = setenv("LP_NUM_THREADS", value.c_str(), 0) == 0;
    return g_setHere;
}

void KeepRasterizerThreadsFor(const std::string& renderer) {
    if (!g_setHere || renderer.find("llvmpipe") != std::string::npos) return;
    unsetenv("LP_NUM_THREADS");
    g_setHere = false;
}

} // namespace Engine
