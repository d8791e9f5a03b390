// A linked GLSL program with cached uniform locations. Needs a current OpenGL context.
#pragma once

#include <string>
#include <unordered_map>

namespace Engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's log in `error` when it does not build.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& name,
               std::string& error);
    void Use() const;
    // -1 for a uniform the program does not have (optimised away); setting it is then a no-op.
    int Uniform(const char* name);
    unsigned Id() const { return program_; }
    void Release();

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

} // namespace Engine
