// The game-over screen after a lost race; its exit returns to pre-game (the same level again).
#pragma once

#include "Runtime/GameFlow/GameStates/ResultStateSO.h"

namespace Tarvio::GameFlow {

class GameOverStateSO : public ResultStateSO {
public:
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<GameOverStateSO>(*this); }
};

} // namespace Tarvio::GameFlow
