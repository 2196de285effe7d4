/// \file
/// Empty overrides for the pure operations the library declares for the host but never calls.
/// A host class puts a macro in its body and then an access specifier, since the macro leaves
/// the access at public.
#ifndef CORVANE_DRAWIT_HOST_SLOTS_H
#define CORVANE_DRAWIT_HOST_SLOTS_H

#define CORVANE_DRAWIT_EMPTY_SLOT_(name) \
    void name() override {}

/// \ingroup host_slots
/// Empty bodies for the 28 meshset slots: primitives 3 and 13 to 16 and HostMeshsetOperation1
/// to 23. Written without a trailing semicolon; leaves the access at public.
#define CORVANE_MESHSET_HOST_SLOTS()                   \
public:                                                \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostPrimitive3)         \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostPrimitive13)        \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostPrimitive14)        \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostPrimitive15)        \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostPrimitive16)        \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation1)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation2)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation3)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation4)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation5)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation6)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation7)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation8)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation9)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation10) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation11) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation12) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation13) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation14) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation15) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation16) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation17) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation18) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation19) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation20) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation21) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation22) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostMeshsetOperation23)

/// \ingroup host_slots
/// Empty bodies for the 35 scene slots: places 5 to 7, 16 to 18 and 20 to 48. Written without a
/// trailing semicolon; leaves the access at public.
#define CORVANE_SCENE_HOST_SLOTS()                   \
public:                                              \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation5)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation6)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation7)  \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation16) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation17) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation18) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation20) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation21) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation22) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation23) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation24) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation25) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation26) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation27) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation28) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation29) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation30) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation31) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation32) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation33) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation34) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation35) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation36) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation37) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation38) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation39) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation40) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation41) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation42) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation43) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation44) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation45) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation46) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation47) \
    CORVANE_DRAWIT_EMPTY_SLOT_(HostSceneOperation48)

#endif
