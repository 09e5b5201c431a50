/*
 * Creates an OpenGL ES 3 context through EGL on a display that needs no window system, and hands
 * it out as a Surface. The context is bound without an EGL surface, so there is no default
 * framebuffer to draw into and all drawing has to go to framebuffer objects.
 */
#include "platform/render/gl/offscreen_surface.h"

#define EGL_NO_X11
#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace velmora::gl {
namespace {

class OffscreenSurface : public Surface {
public:
    OffscreenSurface() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        // A failure of any step above ends here, because context_ keeps EGL_NO_CONTEXT unless the
        // creation succeeds.
        if (context_ == EGL_NO_CONTEXT) throw std::runtime_error("cannot draw: OpenGL ES 3 is not available");
    }

    // The display is shared by every game of the process, so it stays initialised.
    ~OffscreenSurface() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    void makeCurrent() override {
        // Does nothing when this context is already current on the calling thread.
        if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Surface> MakeOffscreenSurface() {
    return std::make_unique<OffscreenSurface>();
}

}  // namespace velmora::gl
