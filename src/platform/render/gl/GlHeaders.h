#pragma once
// The one include for GL: OpenGL ES 3.0, which is also what WebGL2 offers, so the same calls and
// shaders run natively and in the browser.
#include <GLES3/gl3.h>
