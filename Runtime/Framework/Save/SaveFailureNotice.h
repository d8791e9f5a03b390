// Telling the player once a run that progress cannot be kept: the first failed write of the save
// file (a read-only or full data folder) is remembered from the start of the run, before any
// screen exists, and handed to the interface once, with the file it was to go to.
#pragma once

#include <optional>
#include <string>

namespace Corvex::Scripts::Systems {

class SaveFailureNotice {
public:
    static void Initialize();
    // The file of the first failed write, once: empty before a failure and after it was taken.
    static std::optional<std::string> TakeUnshown();
    static void Reset();

private:
    static void OnWriteFailed(std::string file);

    static inline std::optional<std::string> failedFile_;
    static inline bool shown_ = false;
};

} // namespace Corvex::Scripts::Systems
