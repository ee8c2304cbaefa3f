#include "engine/backend/OffscreenContext.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace engine {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_ALPHA_SIZE, 8,
    EGL_STENCIL_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int pixelsWide, int pixelsHigh)
{
    std::unique_ptr<OffscreenContext> context(new OffscreenContext);
    if (!context->open(pixelsWide, pixelsHigh)) {
        log("Cannot make an off-screen GL ES 2 context (EGL error 0x%x)", eglGetError());
        return nullptr;
    }
    gl::contextCreated();
    return context;
}

bool OffscreenContext::open(int pixelsWide, int pixelsHigh)
{
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglInitialize(_display, nullptr, nullptr) ||
        !eglChooseConfig(_display, kConfigAttributes, &config, 1, &count) || count == 0)
        return false;

    const EGLint size[] = {EGL_WIDTH, pixelsWide, EGL_HEIGHT, pixelsHigh, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, size);
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, kContextAttributes);
    return _surface && _context && eglMakeCurrent(_display, _surface, _surface, _context);
}

OffscreenContext::~OffscreenContext()
{
    gl::contextDestroyed();
    // The display stays initialised: it is shared by the process, and ending it unloads the driver.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
}

void OffscreenContext::finish()
{
    const gl::DriverTimer timer;
    glFinish();
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The leak checker guesses the bounds of the GL driver's thread-local storage, and crashes at exit when it is wrong.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
