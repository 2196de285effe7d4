// OpenGL as the viewer uses it: the legacy fixed-function API with the buffer-object and
// framebuffer-object entry points, all exported by libglvnd's libOpenGL (a compatibility
// context of any driver).
#ifndef CORVANE_VIEW_GL_HEADERS_H
#define CORVANE_VIEW_GL_HEADERS_H

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#endif
