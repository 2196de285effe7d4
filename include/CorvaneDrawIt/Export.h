/// \file
/// #CORVANE_DRAWIT_API, the mark of what the shared library exports.
#ifndef CORVANE_DRAWIT_EXPORT_H
#define CORVANE_DRAWIT_EXPORT_H

#if defined(CORVANE_DRAWIT_DOXYGEN)
/// Marks the classes the library exports: `__declspec(dllexport)` while building the Windows
/// DLL, `__declspec(dllimport)` for its hosts, default visibility on ELF, nothing for a static
/// library (CORVANE_DRAWIT_STATIC). Everything else stays hidden.
#define CORVANE_DRAWIT_API
#elif defined(CORVANE_DRAWIT_STATIC)
#define CORVANE_DRAWIT_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(CORVANE_DRAWIT_BUILDING)
#define CORVANE_DRAWIT_API __declspec(dllexport)
#else
#define CORVANE_DRAWIT_API __declspec(dllimport)
#endif
#else
#define CORVANE_DRAWIT_API __attribute__((visibility("default")))
#endif

#endif
