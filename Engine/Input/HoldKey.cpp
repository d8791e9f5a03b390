/*
 * Keeps which keys count as the hold key. An empty codes_ stands for the default pair, Up and W,
 * and a chosen key replaces both. Both setters end in CanChoose, and a refused key leaves the
 * current choice as it was.
 */
#include "Engine/Input/HoldKey.h"

#include "Engine/Core/StateRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
const std::vector<int>& Defaults() {
    static const std::vector<int> defaults{SDLK_UP, SDLK_w};
    return defaults;
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

const std::vector<int>& HoldKey::Codes() {
    return codes_.empty() ? Defaults() : codes_;
}

bool HoldKey::Matches(int keyCode) {
    const auto& codes = Codes();
    return std::find(codes.begin(), codes.end(), keyCode) != codes.end();
}

std::string HoldKey::Name() {
    // With nothing chosen this names only Up, the first default; DisplayName shows both.
    return SDL_GetKeyName(Codes().front());
}

std::string HoldKey::DisplayName() {
    if (codes_.empty()) return Upper(SDL_GetKeyName(SDLK_UP)) + " / " + Upper(SDL_GetKeyName(SDLK_w));
    return Upper(Name());
}

bool HoldKey::CanChoose(int keyCode) {
    switch (keyCode) {
    case SDLK_UNKNOWN:
    case SDLK_ESCAPE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_TAB:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_DOWN:
    case SDLK_p:
    case SDLK_BACKQUOTE:
    case SDLK_F11:
    case SDLK_F12:
        return false;
    default:
        // A key SDL cannot name could not be saved and chosen again.
        return *SDL_GetKeyName(keyCode) != '\0';
    }
}

bool HoldKey::SetByCode(int keyCode) {
    if (!CanChoose(keyCode)) return false;
    // Up is the default pair's first key: choosing it alone keeps W free.
    codes_ = {keyCode};
    return true;
}

bool HoldKey::SetByName(const std::string& name) {
    if (name.empty()) return false;
    // SDL gives SDLK_UNKNOWN for a name it does not recognise, and CanChoose refuses that.
    return SetByCode(SDL_GetKeyFromName(name.c_str()));
}

void HoldKey::Reset() {
    codes_.clear();
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 161, "Engine::HoldKey",
                                           &Engine::HoldKey::Reset};
} // namespace
