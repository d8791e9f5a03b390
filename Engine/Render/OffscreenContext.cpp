/*
 * Makes an OpenGL context without a visible window by trying two ways in turn: surfaceless EGL,
 * then a hidden SDL window. Each Create builds its object step by step, and on a failure writes
 * the reason and returns null. The object's destructor then releases whatever had been made so
 * far, so members must hold their empty values until a step succeeds. The context is left current
 * on the calling thread.
 */
#include "Engine/Render/OffscreenContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <link.h>

#include <cstring>

namespace Engine {

namespace {
// Keeps the GL driver that the context loaded mapped until the process ends. Unloaded at context
// teardown, its code addresses can no longer be named, so a leak checker at exit could not tell
// the driver's own lasting allocations from ours.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            // These names cover Mesa's driver libraries; with other drivers nothing matches and
            // nothing is pinned.
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero tells the loop to go on to the next library.
            return 0;
        },
        nullptr);
}

// Mesa's surfaceless platform: a real GL context with no window system at all.
class EglContext : public OffscreenContext {
public:
    static std::unique_ptr<OffscreenContext> Create(std::string& error) {
        if (!epoxy_has_egl()) {
            error = "no EGL library";
            return nullptr;
        }
        // Asked without a display, because this extension decides whether such a display can be
        // opened in the first place.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            error = "EGL has no surfaceless platform";
            return nullptr;
        }
        // From here on an early return runs the destructor.
        auto ctx = std::make_unique<EglContext>();
        ctx->display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (ctx->display_ == EGL_NO_DISPLAY || !eglInitialize(ctx->display_, &major, &minor)) {
            error = "cannot start EGL";
            // Tells the destructor that there is no started display to shut down.
            ctx->display_ = EGL_NO_DISPLAY;
            return nullptr;
        }
        // The extension allows a context to be current with no surface, which the eglMakeCurrent
        // call below relies on. The bind is needed because EGL otherwise creates OpenGL ES
        // contexts.
        if (!epoxy_has_egl_extension(ctx->display_, "EGL_KHR_surfaceless_context") ||
            !eglBindAPI(EGL_OPENGL_API)) {
            error = "EGL cannot make a desktop GL context without a surface";
            return nullptr;
        }
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // The call can succeed and still find no match, so the count is tested as well.
        if (!eglChooseConfig(ctx->display_, configAttribs, &config, 1, &count) || count < 1) {
            error = "EGL offers no desktop GL configuration";
            return nullptr;
        }
        const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                         3,
                                         EGL_CONTEXT_MINOR_VERSION,
                                         3,
                                         EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                         EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                         EGL_NONE};
        ctx->context_ = eglCreateContext(ctx->display_, config, EGL_NO_CONTEXT, contextAttribs);
        if (ctx->context_ == EGL_NO_CONTEXT) {
            error = "EGL cannot create an OpenGL 3.3 core context";
            return nullptr;
        }
        if (!eglMakeCurrent(ctx->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx->context_)) {
            error = "EGL cannot make the context current";
            return nullptr;
        }
        return ctx;
    }

    ~EglContext() override {
        if (display_ == EGL_NO_DISPLAY) return;
        // Released first, since EGL puts off destroying a context for as long as it is current on
        // a thread.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        eglTerminate(display_);
    }

    void MakeCurrent() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

// A hidden window on the current display, for drivers without surfaceless EGL.
class SdlContext : public OffscreenContext {
public:
    static std::unique_ptr<OffscreenContext> Create(std::string& error) {
        // SDL counts starts of a subsystem, so the matching quit in the destructor does not stop
        // video that other code has started.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display (") + SDL_GetError() + ")";
            return nullptr;
        }
        auto ctx = std::make_unique<SdlContext>();
        // Set only after the start succeeded, to keep starts and quits paired.
        ctx->videoStarted_ = true;
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        ctx->window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!ctx->window_) {
            error = std::string("cannot open a hidden window (") + SDL_GetError() + ")";
            return nullptr;
        }
        // SDL also makes the new context current.
        ctx->context_ = SDL_GL_CreateContext(ctx->window_);
        if (!ctx->context_) {
            error = std::string("cannot create an OpenGL 3.3 context (") + SDL_GetError() + ")";
            return nullptr;
        }
        return ctx;
    }

    ~SdlContext() override {
        // Undone in reverse order: the context needs its window, and the window needs the video
        // subsystem.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void MakeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
};
} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
    std::string eglError;
    if (auto ctx = EglContext::Create(eglError)) {
        // Has to follow creation, as the driver is mapped only once a context has been made.
        KeepDriverLoaded();
        return ctx;
    }
    std::string sdlError;
    if (auto ctx = SdlContext::Create(sdlError)) {
        KeepDriverLoaded();
        return ctx;
    }
    // Written only when both ways fail, with both reasons, since the first may be the one worth
    // solving. If SDL succeeds, the EGL reason is dropped and `error` stays untouched.
    error = "no OpenGL 3.3 context: " + eglError + "; " + sdlError;
    return nullptr;
}

} // namespace Engine
