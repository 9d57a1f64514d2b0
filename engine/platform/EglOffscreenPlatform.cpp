/*
 * Sets up a GL ES 3 context that has no window surface, with a framebuffer object taking the place
 * of the screen. Create constructs the object and runs Open, which stores the display and context
 * handles as it obtains them, so the destructor can release whatever was reached when a later step
 * fails. The GL calls here, those in the destructor included, need this context current on the
 * calling thread.
 */
#include "engine/platform/EglOffscreenPlatform.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace engine {

std::unique_ptr<EglOffscreenPlatform> EglOffscreenPlatform::Create(Vector2Int screen,
                                                                   std::string* error) {
  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<EglOffscreenPlatform> platform(new EglOffscreenPlatform(screen));
  if (!platform->Open(error)) return nullptr;
  return platform;
}

bool EglOffscreenPlatform::Open(std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return false;
  };
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return fail("EGL has no platform displays");
  EGLDisplay display =
      getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    return fail("no surfaceless EGL display");
  }
  // Stored only after eglInitialize succeeds, so the destructor skips a display that was never
  // initialised.
  _display = display;
  eglBindAPI(EGL_OPENGL_ES_API);
  // The surface type is set to 0 explicitly because EGL's default asks for window support, which a
  // surfaceless display need not offer.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                     EGL_NONE};
  EGLConfig config;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
    return fail("no EGL config for GL ES 3");
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) return fail("cannot create a GL ES 3 context");
  _context = context;
  // On failure here _framebuffer is still 0, which keeps the destructor from making GL calls
  // without a current context.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    return fail("cannot make the context current without a surface");
  }

  Vector2Int size = ScreenSize();
  glGenFramebuffers(1, &_framebuffer);
  // Entry 0 holds colour, entry 1 packed depth and stencil; a complete framebuffer needs both to
  // share one sample count.
  glGenRenderbuffers(2, _renderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            _renderbuffers[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            _renderbuffers[1]);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return fail("the off-screen framebuffer is incomplete");
  }
  return true;
}

// With no surface there are no buffers to swap; the flush submits the commands but does not wait
// for them to finish.
void EglOffscreenPlatform::Present() {
  glFlush();
}

EglOffscreenPlatform::~EglOffscreenPlatform() {
  if (!_display) return;
  if (_context) {
    if (_framebuffer) {
      glDeleteFramebuffers(1, &_framebuffer);
      glDeleteRenderbuffers(2, _renderbuffers);
    }
    // The GL objects go first, while the context is current; releasing it then lets
    // eglDestroyContext destroy it at once instead of deferring.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
  }
  eglTerminate(_display);
}

}  // namespace engine
