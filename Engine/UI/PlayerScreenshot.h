// The player's screenshot key (F12): the frame just drawn, before anything says so, written as
// a PNG file to the pictures folder (XDG_PICTURES_DIR, from the environment or the user's
// user-dirs.dirs; else ~/Pictures when it exists; else the save file's data folder), named by
// the local date and time. Listeners hear where it went (or why it failed), to tell the player.
#pragma once

#include "Engine/Core/Event.h"

#include <filesystem>
#include <string>

namespace Engine::UI {

class PlayerScreenshot {
public:
    // Adds the frame hook that takes the shot after the frame is drawn (graphics runs only).
    static void Install();

    // The folder a shot goes to, with the data folder as the last choice. `home` and
    // `configHome` stand for $HOME and $XDG_CONFIG_HOME (empty when unset).
    static std::filesystem::path Folder(const std::string& home, const std::string& configHome,
                                        const std::string& picturesFromEnvironment,
                                        const std::filesystem::path& dataFolder);
    // XDG_PICTURES_DIR from a user-dirs.dirs text ("$HOME/..." or an absolute path); empty when
    // the text does not set it.
    static std::string PicturesDirFromUserDirs(const std::string& text, const std::string& home);

    // The file the shot was written to.
    static inline Event<std::string> Taken;
    // The file it could not be written to.
    static inline Event<std::string> Failed;

    // Takes the shot now (the back buffer of the frame just drawn); the file's path, or empty.
    static std::string TakeNow();
};

} // namespace Engine::UI
