/*
 * Bridges the web backend to the browser page through small JavaScript functions. The storage
 * functions share flags on Module: one marks a copy in progress, the other asks for one more after
 * it. Copies therefore run one at a time, and a reload polls until the first flag falls. The
 * canvas check compares layout with buffer size and fires a resize event only on a real
 * difference.
 */
#include "Engine/Platform/Web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>

namespace {
// clang-format off
EM_JS(void, tarvio_keep_awake, (int awake), {
    var lock = Module['tarvioWakeLock'];
    if (!awake) {
        if (lock) lock.release();
        Module['tarvioWakeLock'] = null;
        return;
    }
    if (lock || typeof navigator === 'undefined' || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then(function(l) { Module['tarvioWakeLock'] = l; }, function() {});
});

EM_JS(void, tarvio_sync_storage, (), {
    if (Module['tarvioSyncing']) {
        // However many requests arrive during a copy, they merge into one follow-up, which picks
        // up changes the running copy may have missed.
        Module['tarvioSyncAgain'] = true;
        return;
    }
    Module['tarvioSyncing'] = true;
    FS.syncfs(false, function done(error) {
        // A failed copy is only logged; the follow-up or the end of the busy state comes just the
        // same.
        if (error) err('tarvio-drift: cannot keep the progress in IndexedDB: ' + error);
        if (Module['tarvioSyncAgain']) {
            // The busy flag stays set through the follow-up, so a waiting reload cannot slip in
            // between the two copies.
            Module['tarvioSyncAgain'] = false;
            FS.syncfs(false, done);
        } else {
            Module['tarvioSyncing'] = false;
        }
    });
});
EM_JS(void, tarvio_reload_when_stored, (), {
    (function reload() {
        if (Module['tarvioSyncing']) setTimeout(reload, 50);
        else location.reload();
    })();
});
EM_JS(void, tarvio_resized, (), { window.dispatchEvent(new Event('resize')); });
// clang-format on
} // namespace

namespace Engine::Platform::WebPage {

void FollowCanvas() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
        cssWidth < 1 || cssHeight < 1)
        return;
    const double ratio = emscripten_get_device_pixel_ratio();
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(Canvas, &width, &height);
    // SDL sizes the buffer as the layout times the ratio (in single precision): a pixel off is
    // its rounding, not a new size.
    const auto off = [](int have, double want) { return std::abs(have - static_cast<int>(want)) > 1; };
    // With a layout width of 300.5 at ratio 1.5, 450.75 is cut to 450: a buffer of 451 is left
    // alone, 452 triggers the resize.
    if (!off(width, cssWidth * ratio) && !off(height, cssHeight * ratio)) return;
    tarvio_resized();
}

void KeepScreenAwake(bool awake) {
    tarvio_keep_awake(awake ? 1 : 0);
}

void SyncStorage() {
    tarvio_sync_storage();
}

void ReloadWhenStored() {
    tarvio_reload_when_stored();
}

} // namespace Engine::Platform::WebPage
