// Points the engine at the source tree's assets before main: tools, tests and benchmarks run from
// the source tree and are never installed.
#include "Engine/Core/AssetFolder.h"

namespace {
const bool SourceAssets = (Engine::AssetFolder::Set(TARVIO_ASSET_DIR), true);
} // namespace
