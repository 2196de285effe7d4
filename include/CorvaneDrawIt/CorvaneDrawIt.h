// Umbrella header: everything a host needs to derive its scene and meshsets.
#ifndef CORVANE_DRAWIT_H
#define CORVANE_DRAWIT_H

#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"
#include "HostSlots.h"
#include "ItemTypes.h"
#include "MeshsetBasic.h"
#include "Scene.h"
#include "Threads.h"

#endif
