/*
 * Sets up EGL step by step: surfaceless display, API, configuration, context, then making it
 * current. Each step needs the one before it, and the first failure ends Create with a message
 * naming the step. The handles are stored as soon as they exist, so the destructor can clean up
 * after a Create that stopped half-way.
 */
#include "platform/host/headless/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Call it straight after the failing step: eglGetError reports the latest EGL call on this thread
// and resets the code.
std::string EglFailure(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string("offscreen GL: ") + step + " failed (EGL error " + code +
           "); Mesa's EGL (libegl-mesa0, libgl1-mesa-dri) is needed for headless frames";
}

bool HasExtension(const char* extensions, const char* name) {
    return extensions && std::strstr(extensions, name) != nullptr;
}

}  // namespace

EglOffscreenContext::~EglOffscreenContext() {
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised (EGL hands the same one to the next context): terminating
    // it unloads Mesa's driver, which leaves the leak checker unable to tell whose its
    // never-freed start-up allocations are.
}

bool EglOffscreenContext::Create(std::string& error) {
    // Without a display, this asks for the extensions of EGL itself; the result can be null, which
    // HasExtension takes as not found.
    const char* client_extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(client_extensions, "EGL_MESA_platform_surfaceless")) {
        error =
            "offscreen GL: EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); "
            "Mesa's EGL (libegl-mesa0, libgl1-mesa-dri) is needed for headless frames";
        return false;
    }
    // An extension function need not be exported by the EGL library, so its address is looked up
    // at run time.
    auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display) {
        error = EglFailure("eglGetPlatformDisplayEXT lookup");
        return false;
    }
    EGLDisplay display =
        get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = EglFailure("opening the surfaceless display");
        return false;
    }
    display_ = display;
    // eglCreateContext makes a context for whichever API is bound, so this must come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = EglFailure("eglBindAPI(OpenGL ES)");
        return false;
    }
    // The surface type is spelled out because EGL otherwise asks for configurations that can draw
    // to windows, which this platform does not have.
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // Finding no match still counts as success for EGL, hence the separate check of the count.
    if (!eglChooseConfig(display, config_attributes, &config, 1, &configs) || configs < 1) {
        error = EglFailure("choosing an OpenGL ES 3 configuration");
        return false;
    }
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                         EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglFailure("creating an OpenGL ES 3.0 context");
        return false;
    }
    context_ = context;
    // No surface is bound, so there is no default framebuffer to draw into, and drawing needs a
    // framebuffer object.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = EglFailure("making the context current");
        return false;
    }
    return true;
}

}  // namespace platform
