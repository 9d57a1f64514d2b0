/*
 * Builds a GL program from two shader sources and owns it until destruction. The constructor
 * compiles both stages through Compile and links them; a failed step leaves _program at 0.
 */
#include "engine/render/GlProgram.h"

namespace engine {

namespace {

GLuint Compile(GLenum type, const char* source, std::string* error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (error) *error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  // Skipped after a vertex failure, so `error` keeps the vertex shader's log.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (vs && fs) {
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(_program, sizeof log, nullptr, log);
      if (error) *error = log;
      glDeleteProgram(_program);
      _program = 0;
    }
  }
  // Deleting an attached shader only marks it; GL frees it once the program lets go of it.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (_program) glDeleteProgram(_program);
}

}  // namespace engine
