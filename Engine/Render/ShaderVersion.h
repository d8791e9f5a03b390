// The first lines of every shader, per target: GLSL 3.30 core on the desktop, GLSL ES 3.00 on
// WebGL 2 (which also needs a default precision; high, so the web draws what the desktop draws).
// The shader sources are otherwise the same on both.
#pragma once

#ifdef __EMSCRIPTEN__
#define TARVIO_GLSL_VERSION_LINE "#version 300 es"
#define TARVIO_GLSL_VERSION TARVIO_GLSL_VERSION_LINE "\nprecision highp float;\nprecision highp int;\n"
#else
#define TARVIO_GLSL_VERSION_LINE "#version 330 core"
#define TARVIO_GLSL_VERSION TARVIO_GLSL_VERSION_LINE "\n"
#endif
