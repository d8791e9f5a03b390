// The keyboard's hold keys: the keys that hold the screen like the pointer. By default Up and W;
// the player may choose one key of their own in the settings, by its SDL key name ("Left Shift",
// "J"). Keys the game already gives a meaning (Escape, Enter, Space, Tab, the other arrows, P,
// the console's key, F11, F12) cannot be chosen, so the choice never takes a menu or race key.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class HoldKey {
public:
    // The name shown and saved for the current choice: "Up" for the default pair.
    static std::string Name();
    // What the settings show: "UP / W" for the default, else the chosen key's name.
    static std::string DisplayName();
    static const std::vector<int>& Codes();
    static bool Matches(int keyCode);

    // Chooses the key named `name` (an SDL key name); false, leaving the choice as it was, when
    // there is no such key or the game gives it another meaning.
    static bool SetByName(const std::string& name);
    // Chooses the key with SDL key code `keyCode`; false as above.
    static bool SetByCode(int keyCode);
    static bool CanChoose(int keyCode);
    static void Reset();

private:
    static inline std::vector<int> codes_;
};

} // namespace Engine
