# Finds what corvane-view needs: the gmsh C++ API, OpenGL through libglvnd (libOpenGL, with EGL
# for offscreen pictures and GLX for the window), libpng,
# FreeType, fontconfig, CLI11, GLM, GLFW, Dear ImGui and giflib. Sets
# CORVANE_DRAWIT_VIEWER_DEPS_FOUND and lists whatever is missing in
# CORVANE_DRAWIT_VIEWER_DEPS_MISSING, so that the library and its tests still configure without them.
find_package(PkgConfig QUIET)
find_package(PNG QUIET)
find_package(Freetype QUIET)
find_package(Fontconfig QUIET)
find_package(CLI11 CONFIG QUIET)
find_package(glm CONFIG QUIET)
include(${CMAKE_CURRENT_LIST_DIR}/Gmsh.cmake)
find_package(GIF QUIET)
# libglvnd's libraries, never the legacy libGL, so that any vendor's driver serves the calls.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL QUIET COMPONENTS OpenGL EGL GLX)
find_package(X11 QUIET)  # the window's X error handlers
if(PkgConfig_FOUND)
  pkg_check_modules(CORVANE_VIEWER_GLFW QUIET IMPORTED_TARGET glfw3)
  pkg_check_modules(CORVANE_VIEWER_IMGUI QUIET IMPORTED_TARGET imgui)
endif()

# Each dependency: the variable that says it was found, and what to install when it was not.
set(_corvane_viewer_dependencies
    "CORVANE_VIEWER_GMSH_FOUND|gmsh (libgmsh-dev)"
    "OpenGL_OpenGL_FOUND|libOpenGL (libopengl-dev)"
    "OpenGL_EGL_FOUND|EGL (libegl-dev)"
    "OpenGL_GLX_FOUND|GLX (libglx-dev)"
    "X11_FOUND|Xlib (libx11-dev)"
    "PNG_FOUND|libpng (libpng-dev)"
    "Freetype_FOUND|FreeType (libfreetype-dev)"
    "Fontconfig_FOUND|fontconfig (libfontconfig-dev)"
    "CLI11_FOUND|CLI11 (libcli11-dev)"
    "glm_FOUND|GLM (libglm-dev)"
    "CORVANE_VIEWER_GLFW_FOUND|GLFW (libglfw3-dev)"
    "CORVANE_VIEWER_IMGUI_FOUND|Dear ImGui (libimgui-dev)"
    "GIF_FOUND|giflib (libgif-dev)")
set(CORVANE_DRAWIT_VIEWER_DEPS_MISSING "")
foreach(_dependency IN LISTS _corvane_viewer_dependencies)
  string(REPLACE "|" ";" _dependency "${_dependency}")
  list(GET _dependency 0 _found)
  list(GET _dependency 1 _package)
  if(NOT ${_found})
    list(APPEND CORVANE_DRAWIT_VIEWER_DEPS_MISSING "${_package}")
  endif()
endforeach()
list(JOIN CORVANE_DRAWIT_VIEWER_DEPS_MISSING ", " CORVANE_DRAWIT_VIEWER_DEPS_MISSING)
if(CORVANE_DRAWIT_VIEWER_DEPS_MISSING)
  set(CORVANE_DRAWIT_VIEWER_DEPS_FOUND OFF)
else()
  set(CORVANE_DRAWIT_VIEWER_DEPS_FOUND ON)
endif()
