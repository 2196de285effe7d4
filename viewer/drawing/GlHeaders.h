// OpenGL as the viewer uses it: the legacy fixed-function API with the buffer-object entry
// points of OpenGL 1.5, all exported by the OSMesa library it renders with.
#ifndef CORVANE_VIEW_GL_HEADERS_H
#define CORVANE_VIEW_GL_HEADERS_H

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#endif
