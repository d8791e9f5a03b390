// The framework's score service: a score and a best score kept under "CX_S" and "CX_H". The
// game keeps its own drift points and times instead; this only starts up.
#pragma once

namespace Corvex::Scripts::Systems {

class ScoreManager {
public:
    static constexpr const char* ScoreKey = "CX_S";
    static constexpr const char* HighScoreKey = "CX_H";

    // Reads the saved score and best score (0 when none is saved).
    static void Initialize();
    static int Score() { return score_; }
    static int HighScore() { return highScore_; }

private:
    static inline int score_ = 0;
    static inline int highScore_ = 0;
};

} // namespace Corvex::Scripts::Systems
