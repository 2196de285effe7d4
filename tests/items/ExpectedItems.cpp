/*
 * Holds the expected attributes of the item-type classes as one constant table and looks rows up
 * by class name. Each row points at a shell and a solid rule set defined with the rule tables, and
 * several classes share a set, so editing one set changes the expectation for each class that
 * names it. ForEachItemType turns a class name into text, fetches the row here and hands it to the
 * check. The rows store only addresses of the rule sets, so building the table does not depend on
 * those sets being initialised first.
 */
#include "ExpectedItems.h"

#include <cstring>

namespace corvane_test {

// clang-format off
// class, code, model colour, edge colour, feature-edge colour, visible, shell and solid rules
const ExpectedItem kExpectedItems[26] = {
    {"CCorvaneMeltEntrance", 0, {255, 0, 0}, {0, 0, 102}, {128, 128, 128}, true,
     &kOverlayOnly, &kOverlayOnly},
    {"CCorvaneGasInlet", 1, {98, 255, 255}, {0, 0, 102}, {128, 128, 128}, true,
     &kOverlayOnly, &kOverlayOnly},
    {"CCorvanePlastic", 3, {255, 255, 198}, {0, 0, 102}, {128, 128, 128}, true,
     &kPlasticShell, &kPlasticSolid},
    {"CCorvaneOverflow", 4, {255, 255, 120}, {0, 0, 102}, {128, 128, 128}, true,
     &kEmpty, &kOverflowSolid},
    {"CCorvaneColdRunner", 5, {170, 170, 255}, {0, 0, 102}, {128, 128, 128}, true,
     &kRunnerShell, &kColdRunnerSolid},
    {"CCorvaneHotRunner", 6, {255, 127, 60}, {0, 0, 102}, {128, 128, 128}, true,
     &kRunnerShell, &kHotRunnerSolid},
    {"CCorvaneCoolantChannel", 7, {0, 164, 242}, {0, 0, 102}, {128, 128, 128}, false,
     &kCoolingShell, &kCoolingSolid},
    {"CCorvaneHose", 8, {128, 128, 128}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneHeatingRod", 9, {178, 34, 34}, {0, 0, 102}, {128, 128, 128}, false,
     &kCoolingShell, &kCoolingSolid},
    {"CCorvaneMeltChannel", 10, {255, 255, 198}, {0, 0, 102}, {128, 128, 128}, true,
     &kRunnerShell, &kEmpty},
    {"CCorvaneGasChannel", 11, {0, 255, 255}, {0, 0, 102}, {128, 128, 128}, true,
     &kRunnerShell, &kEmpty},
    {"CCorvanePartInsert", 12, {213, 67, 67}, {0, 0, 102}, {128, 128, 128}, true,
     &kPartInsertShell, &kPartInsertSolid},
    {"CCorvaneMoldInsert", 13, {64, 0, 64}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kMoldInsertSolid},
    {"CCorvaneWire", 14, {166, 166, 0}, {0, 0, 102}, {128, 128, 128}, true,
     &kOverlayOnly, &kWireSolid},
    {"CCorvaneMoldBase", 16, {192, 192, 192}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kMoldBaseSolid},
    {"CCorvaneAirTrap", 17, {0, 255, 255}, {0, 64, 64}, {128, 128, 128}, false,
     &kEmpty, &kEmpty},
    {"CCorvaneWeldingLine", 18, {255, 0, 0}, {255, 0, 0}, {128, 128, 128}, false,
     &kEmpty, &kEmpty},
    {"CCorvaneExtremesRegion", 21, {128, 64, 0}, {0, 0, 0}, {255, 255, 255}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneValveGate", 22, {139, 0, 0}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneSymmetry", 24, {128, 0, 128}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneSensorNode", 25, {255, 0, 255}, {64, 0, 64}, {128, 128, 128}, false,
     &kEmpty, &kEmpty},
    {"CCorvaneFixedNode", 26, {64, 128, 128}, {0, 0, 102}, {128, 128, 128}, false,
     &kEmpty, &kEmpty},
    {"CCorvaneMeasureNode", 27, {0, 255, 0}, {0, 0, 102}, {128, 128, 128}, false,
     &kEmpty, &kEmpty},
    {"CCorvaneElementBC", 31, {255, 85, 0}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneOpticsBC", 32, {255, 170, 0}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
    {"CCorvaneCompressionRegion", 34, {255, 128, 0}, {0, 0, 102}, {128, 128, 128}, false,
     &kOverlayOnly, &kBoundarySolid},
};
// clang-format on

const ExpectedItem& ExpectedItemFor(const char* className) {
    // Searches by name because codes have gaps and cannot serve as indexes: CCorvanePlastic has
    // code 3 but sits at index 2.
    for (const ExpectedItem& item : kExpectedItems) {
        // Compares characters, not pointers, since equal string literals from different files need
        // not share an address. The name must match without a namespace prefix, and must not be
        // null.
        if (std::strcmp(item.className, className) == 0) return item;
    }
    // ADD_FAILURE records a failure without leaving the function, so a reference must still be
    // returned. The caller then goes on checking against the CCorvaneMeltEntrance row, and later
    // mismatches in the same test may only follow from the missing row.
    ADD_FAILURE() << "no expected row for " << className;
    return kExpectedItems[0];
}

}  // namespace corvane_test
