/// \file
/// The 26 item-type classes of a moulding model, the list that names them and the number of
/// item type codes the scene walks.
#ifndef CORVANE_DRAWIT_ITEM_TYPES_H
#define CORVANE_DRAWIT_ITEM_TYPES_H

#include "MeshsetBasic.h"

/// \ingroup vocabulary
/// Every item-type class with its item type code, in code order: `X(class, code)`. The codes
/// without a class (2, 15, 19, 20, 23, 28, 29, 30, 33, 35) are walked by the scene all the same.
/// Each class's starting colours and visibility are listed on \ref item_defaults.
#define CORVANE_DRAWIT_ITEM_TYPES(X) \
    X(CCorvaneMeltEntrance, 0)       \
    X(CCorvaneGasInlet, 1)           \
    X(CCorvanePlastic, 3)            \
    X(CCorvaneOverflow, 4)           \
    X(CCorvaneColdRunner, 5)         \
    X(CCorvaneHotRunner, 6)          \
    X(CCorvaneCoolantChannel, 7)     \
    X(CCorvaneHose, 8)               \
    X(CCorvaneHeatingRod, 9)         \
    X(CCorvaneMeltChannel, 10)       \
    X(CCorvaneGasChannel, 11)        \
    X(CCorvanePartInsert, 12)        \
    X(CCorvaneMoldInsert, 13)        \
    X(CCorvaneWire, 14)              \
    X(CCorvaneMoldBase, 16)          \
    X(CCorvaneAirTrap, 17)           \
    X(CCorvaneWeldingLine, 18)       \
    X(CCorvaneExtremesRegion, 21)    \
    X(CCorvaneValveGate, 22)         \
    X(CCorvaneSymmetry, 24)          \
    X(CCorvaneSensorNode, 25)        \
    X(CCorvaneFixedNode, 26)         \
    X(CCorvaneMeasureNode, 27)       \
    X(CCorvaneElementBC, 31)         \
    X(CCorvaneOpticsBC, 32)          \
    X(CCorvaneCompressionRegion, 34)

namespace CorvaneDrawIt {

/// \ingroup vocabulary
/// Item type codes run from 0 to kItemTypeCodeCount - 1; the scene walks all of them, whether
/// or not a class uses the code.
constexpr int kItemTypeCodeCount = 36;

// One item-type class: the main constructor passes the class's code to the base (the air trap
// then hides its tips); the default constructor stores no code; copying copies the base.
#define CORVANE_DRAWIT_DECLARE_ITEM_TYPE_(Name, Code)                                           \
    /** The item-type class of item type code Code. It fixes the code, the default attributes   \
        that SetAttribute writes and the shell and solid support rules; everything else is      \
        CCorvaneMeshsetBasic's. Abstract: a host derives from it (see CCorvaneMeshsetBasic). */ \
    class CORVANE_DRAWIT_API Name : public CCorvaneMeshsetBasic {                               \
    public:                                                                                     \
        /** The item type code this class passes to the base and the host. */                   \
        static constexpr int kItemTypeCode = Code;                                              \
        /** The main constructor of CCorvaneMeshsetBasic with this class's code: asks the host  \
            for the handle of (kItemTypeCode, childId) and for the connectivity. */             \
        Name(Nexil::CCorvaneInterface* pInterface, int childId);                                \
        /** Copies the base; calls nothing. */                                                  \
        Name(const Name& other);                                                                \
        /** Copies the base; calls nothing. */                                                  \
        Name& operator=(const Name& other) = default;                                           \
        /** As the base's destructor; not virtual. */                                           \
        ~Name();                                                                                \
                                                                                                \
    protected:                                                                                  \
        /** The base's default constructor: no host, no code stored (-1). */                    \
        Name();                                                                                 \
        void UpdateFunctionSupportTables() override;                                            \
        void UpdateFunctionTablesShell() override;                                              \
        void UpdateFunctionTablesSolid() override;                                              \
                                                                                                \
    public:                                                                                     \
        void SetAttribute() override;                                                           \
        bool UpdateBBox() override;                                                             \
    };

CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_DECLARE_ITEM_TYPE_)
#undef CORVANE_DRAWIT_DECLARE_ITEM_TYPE_

}  // namespace CorvaneDrawIt

#endif
