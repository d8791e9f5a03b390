// The web target's GL: WebGL 2, the OpenGL ES 3.0 API, in place of libepoxy's desktop loader.
// The few desktop names the engine uses map to their ES forms.
#pragma once

#include <GLES3/gl3.h>

#define glClearDepth glClearDepthf
