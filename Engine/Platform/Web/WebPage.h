// What the web backend asks of the page around it: the canvas (its selector, its size at the
// device's pixel ratio), the screen's wake lock, and the persistent storage of the data folder
// (IndexedDB through Emscripten's IDBFS, mounted and read before the game starts: web-pre.js).
#pragma once

namespace Engine::Platform::WebPage {

// The page's canvas (Module.canvas) as SDL and the browser functions find it (web-pre.js).
constexpr const char* Canvas = "#canvas";
// When the canvas's laid-out size times the device pixel ratio is not its drawing buffer's size
// (a rotation, a zoom, the page's own layout), has SDL size the buffer again and report the
// window's new size, as it does on a resize of the browser window.
void FollowCanvas();
// Keeps the screen from dimming while the game runs (the Screen Wake Lock, where there is one).
void KeepScreenAwake(bool awake);
// Copies the data folder's changes into IndexedDB; a copy asked for while one runs follows it.
void SyncStorage();
// Reloads the page once the data folder's copies into IndexedDB are done (a restart of the game).
void ReloadWhenStored();
// Where the data folder is mounted.
constexpr const char* DataFolder = "/tarvio-drift";

} // namespace Engine::Platform::WebPage
