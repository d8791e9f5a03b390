// The win screen after the last lap; its exit returns to pre-game (with the next level).
#pragma once

#include "Runtime/GameFlow/GameStates/ResultStateSO.h"

namespace Tarvio::GameFlow {

class WinStateSo : public ResultStateSO {
public:
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<WinStateSo>(*this); }
};

} // namespace Tarvio::GameFlow
