// Which way a framework fade goes.
#pragma once

namespace Corvex::Scripts::Systems::FadeGameSystem {

enum class FadeType : int {
    FadeIn = 0,  // cover the screen
    FadeOut = 1, // uncover it
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
