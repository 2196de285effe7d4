// The names the command line, the window's panels and the report give the settings' values
// (representations, outlines, solver kinds, transparency levels, lighting, drawing paths): one
// table each, read both ways.
#ifndef CORVANE_VIEW_SETTING_NAMES_H
#define CORVANE_VIEW_SETTING_NAMES_H

#include "base/ViewerOptions.h"

#include <CorvaneDrawIt/Enumerations.h>
#include <CorvaneDrawIt/Scene.h>

#include <cstddef>
#include <string>

namespace corvane_view {

// One row of a table of the names an option takes.
template <class Value>
struct NamedValue {
    const char* name;
    Value value;
};

// The names of a table, comma-separated.
template <class Value, std::size_t N>
std::string NameList(const NamedValue<Value> (&table)[N]) {
    std::string list;
    for (const NamedValue<Value>& row : table) {
        if (!list.empty()) list += ", ";
        list += row.name;
    }
    return list;
}

// The name of value in table, "(other)" for a value it does not hold.
template <class Value, std::size_t N>
const char* NameOf(Value value, const NamedValue<Value> (&table)[N]) {
    for (const NamedValue<Value>& row : table) {
        if (row.value == value) return row.name;
    }
    return "(other)";
}

#define CORVANE_VIEW_NAMED_VALUE(value, name) {name, value},
inline constexpr NamedValue<CorvaneDrawIt::eRepresentation> kRepresentationNames[] = {
    CORVANE_DRAWIT_REPRESENTATIONS(CORVANE_VIEW_NAMED_VALUE)};
inline constexpr NamedValue<CorvaneDrawIt::eModelOutline> kOutlineNames[] = {
    CORVANE_DRAWIT_MODEL_OUTLINES(CORVANE_VIEW_NAMED_VALUE)};
#undef CORVANE_VIEW_NAMED_VALUE

inline constexpr NamedValue<int> kSolverNames[] = {
    {"shell", CorvaneDrawIt::DrawItSolverShell},
    {"solid", CorvaneDrawIt::DrawItSolverSolid},
    {"solid2", CorvaneDrawIt::DrawItSolverSolid2},
};
static_assert(sizeof(kSolverNames) / sizeof(kSolverNames[0]) ==
                  CorvaneDrawIt::DrawItSolverSolid2 + 1,
              "one name per solver kind");

// "off" keeps the meshsets opaque; the others are the scene's transparency levels.
inline constexpr NamedValue<int> kTransparencyNames[] = {
    {"off", CorvaneDrawIt::kOpaqueAlpha},
    {"low", CorvaneDrawIt::CCorvaneDrawIt::TransparencyLow},
    {"medium", CorvaneDrawIt::CCorvaneDrawIt::TransparencyMedium},
    {"high", CorvaneDrawIt::CCorvaneDrawIt::TransparencyHigh},
};

// The components of a vector result, as the scene hands them to the meshsets.
inline constexpr NamedValue<CorvaneDrawIt::eVectroComponent> kComponentNames[] = {
    {"magnitude", CorvaneDrawIt::VectorComponentMagnitude},
    {"x", CorvaneDrawIt::VectorComponentX},
    {"y", CorvaneDrawIt::VectorComponentY},
    {"z", CorvaneDrawIt::VectorComponentZ},
};
static_assert(sizeof(kComponentNames) / sizeof(kComponentNames[0]) ==
                  CorvaneDrawIt::VectorComponentZ + 1,
              "one name per vector component");

inline constexpr NamedValue<Lighting> kLightingNames[] = {
    {"lit", Lighting::Lit}, {"flat", Lighting::Flat}, {"off", Lighting::Off}};

inline constexpr NamedValue<InnerWalls> kInnerWallsNames[] = {
    {"auto", InnerWalls::Auto}, {"on", InnerWalls::On}, {"off", InnerWalls::Off}};

inline constexpr NamedValue<bool> kPathNames[] = {{"im", false}, {"gpu", true}};

inline const char* RepresentationName(CorvaneDrawIt::eRepresentation representation) {
    return NameOf(representation, kRepresentationNames);
}
inline const char* ModelOutlineName(CorvaneDrawIt::eModelOutline outline) {
    return NameOf(outline, kOutlineNames);
}
inline const char* SolverName(int solverKind) { return NameOf(solverKind, kSolverNames); }
// "off" for the opaque alpha, else the name of the transparency level of that alpha.
inline const char* TransparencyName(int alpha) { return NameOf(alpha, kTransparencyNames); }

}  // namespace corvane_view

#endif
