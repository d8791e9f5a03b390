// Telling the player once a run that progress cannot be kept: the save store's report that saving
// stopped working (a read-only or full data folder, or another game holding the folder), or its
// failing state when the store opened before this started, is handed to the interface once, with
// the save file it was to go to.
#pragma once

#include <optional>
#include <string>

namespace Corvex::Scripts::Systems {

class SaveFailureNotice {
public:
    struct Notice {
        std::string file;
        // Another game holds the data folder: this one runs without saving.
        bool shared = false;
    };

    static void Initialize();
    // The notice, once: empty before a failure and after it was taken.
    static std::optional<Notice> TakeUnshown();
    static void Reset();

private:
    static void OnSavingFailed(const std::string& message);

    static inline bool failed_ = false;
    static inline bool shown_ = false;
};

} // namespace Corvex::Scripts::Systems
