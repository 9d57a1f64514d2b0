#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once by name.
#include <GLES3/gl3.h>

#include <string>

namespace engine {

class GlProgram {
 public:
  // Compiles and links; on failure Id() is 0 and `error` says why.
  GlProgram(const char* vertexSource, const char* fragmentSource, std::string* error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return _program; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

 private:
  GLuint _program = 0;
};

}  // namespace engine
