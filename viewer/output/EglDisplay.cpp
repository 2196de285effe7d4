/*
 * Finds one EGL display that can give desktop OpenGL and keeps it for the process. Candidates are
 * tried in turn: hardware devices, Mesa's surfaceless platform, then the default display. Each
 * goes through the same preparation, which fills the result only when it succeeds, so a failed
 * candidate leaves nothing behind for the next. The extension checks come before the calls that
 * depend on them.
 */
#include "output/EglDisplay.h"

#include "base/ViewerError.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <string>
#include <vector>

namespace corvane_view {
namespace {

// Bounds the device array on the stack; eglQueryDevicesEXT is told this limit and returns no more,
// so devices beyond the sixteenth are not looked at.
constexpr int kMaxDevices = 16;

// Matches whole words in a space-separated list, since strstr alone would accept a prefix:
// "EGL_EXT_platform" is found in "EGL_EXT_platform_base", but the next character is '_', so the
// search goes on. A null list, which EGL returns when a query fails, counts as having no
// extensions.
bool HasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
        // The test for the list's start must come first, as at[-1] would otherwise read before the
        // string.
        const bool starts = at == list || at[-1] == ' ';
        if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

// Initialises the display and finds an RGBA configuration for desktop OpenGL; false (with the
// display let go) when it has none.
bool Prepare(EGLDisplay display, const char* platform, EglDisplay& out) {
    if (display == EGL_NO_DISPLAY) return false;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return false;
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, so the count is tested too. The display is
    // initialised by now, hence the eglTerminate before giving up.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, attributes, &config, 1, &count) ||
        count < 1) {
        eglTerminate(display);
        return false;
    }
    out.display = display;
    out.config = config;
    out.surfaceless =
        HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    out.platform = platform;
    return true;
}

// A GPU's EGL device: the first one that is not Mesa's software device.
bool PrepareDevice(const char* clientExtensions, EglDisplay& out) {
    if (!HasExtension(clientExtensions, "EGL_EXT_device_enumeration") ||
        !HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
        return false;
    }
    // Extension functions are looked up at run time, and either pointer can be null.
    auto queryDevices =
        reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    auto queryString = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(
        eglGetProcAddress("eglQueryDeviceStringEXT"));
    if (queryDevices == nullptr || queryString == nullptr) return false;
    EGLDeviceEXT devices[kMaxDevices];
    EGLint count = 0;
    if (!queryDevices(kMaxDevices, devices, &count)) return false;
    for (EGLint i = 0; i < count; ++i) {
        // Software devices are passed over so that a real GPU later in the list wins; without one,
        // Mesa's software renderer can still be reached through the platforms tried after this.
        if (HasExtension(queryString(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software")) {
            continue;
        }
        if (Prepare(eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr),
                    "EGL device", out)) {
            return true;
        }
    }
    return false;
}

EglDisplay ChooseDisplay() {
    EglDisplay chosen;
    // Querying with EGL_NO_DISPLAY gives the client extensions, which are known before a display
    // exists. The result is null where EGL does not support that query, and then only the default
    // display is tried.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (PrepareDevice(client, chosen)) return chosen;
    if (HasExtension(client, "EGL_MESA_platform_surfaceless") &&
        Prepare(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
                "EGL surfaceless platform", chosen)) {
        return chosen;
    }
    if (Prepare(eglGetDisplay(EGL_DEFAULT_DISPLAY), "EGL default display", chosen)) return chosen;
    throw ViewerError(kExitRender,
                      "no EGL platform gives a desktop OpenGL context (tried a GPU's EGL device, "
                      "Mesa's surfaceless platform and the default display; install "
                      "libegl-mesa0 and libgl1-mesa-dri for Mesa's software renderer)");
}

}  // namespace

const EglDisplay& OffscreenDisplay() {
    // The static is initialised once even when threads race to it. If ChooseDisplay throws, it
    // stays uninitialised and the next call tries again.
    static const EglDisplay display = ChooseDisplay();
    return display;
}

}  // namespace corvane_view
