// Where the screenshot key's pictures go: XDG_PICTURES_DIR from the environment, else from the
// user's user-dirs.dirs, else ~/Pictures, else the data folder; a folder that does not exist is
// passed over.
#include "Engine/UI/PlayerScreenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::UI::PlayerScreenshot;

// Each row gives the file's text and the folder it should yield with the home set to /home/ana. An
// empty result means the text names no usable folder. $HOME is replaced by the given home, so
// "$HOME/Pictures" becomes /home/ana/Pictures, while an absolute path such as /srv/shots comes
// back unchanged.
TEST(PlayerScreenshotFolder, UserDirsNamesThePicturesFolder) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ana/Pictures"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n",
         "/home/ana/Imágenes"},
        {"  XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", ""}, // only absolute or $HOME paths count
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Unclosed\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerScreenshot::PicturesDirFromUserDirs(c.text, "/home/ana"), c.expected) << c.text;
    EXPECT_EQ(PlayerScreenshot::PicturesDirFromUserDirs("XDG_PICTURES_DIR=\"$HOME/P\"", ""), "")
        << "no home to put it in";
}

TEST(PlayerScreenshotFolder, TheFirstFolderThatExistsWins) {
    // The process id keeps test processes running at the same time out of each other's folders.
    // remove_all clears what an aborted run with the same id may have left, since a leftover
    // folder would change which one is found first.
    const fs::path home = fs::temp_directory_path() / ("tarvio-shots-" + std::to_string(::getpid()));
    fs::remove_all(home);
    const fs::path data = home / "data";
    const fs::path fromEnvironment = home / "env-shots";
    const fs::path fromUserDirs = home / "Bilder";
    fs::create_directories(home / ".config");
    fs::create_directories(data);
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const auto folder = [&](const std::string& environment) {
        return PlayerScreenshot::Folder(home.string(), "", environment, data);
    };
    // user-dirs.dirs already names Bilder here, but that folder has not been made, so it is passed
    // over. From here on the folders are created from the lowest precedence to the highest, so
    // each new one has to win over those already there.
    EXPECT_EQ(folder(""), data) << "nothing exists yet but the data folder";
    fs::create_directories(home / "Pictures");
    EXPECT_EQ(folder(""), home / "Pictures");
    fs::create_directories(fromUserDirs);
    EXPECT_EQ(folder(""), fromUserDirs);
    EXPECT_EQ(folder(fromEnvironment.string()), fromUserDirs) << "the environment's folder does not exist";
    fs::create_directories(fromEnvironment);
    EXPECT_EQ(folder(fromEnvironment.string()), fromEnvironment);
    // XDG_CONFIG_HOME moves user-dirs.dirs.
    fs::create_directories(home / "elsewhere");
    // Bilder and Pictures still exist under the home, and the fallback passed below is "none", so
    // getting data back proves that the moved file was the one read.
    std::ofstream(home / "elsewhere" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/data\"\n";
    EXPECT_EQ(PlayerScreenshot::Folder(home.string(), (home / "elsewhere").string(), "", home / "none"),
              data);
    fs::remove_all(home);
}

} // namespace
