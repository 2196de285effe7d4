// CORVANE_DRAWIT_API marks what the shared library exports; everything else stays hidden.
#ifndef CORVANE_DRAWIT_EXPORT_H
#define CORVANE_DRAWIT_EXPORT_H

#if defined(CORVANE_DRAWIT_STATIC)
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
