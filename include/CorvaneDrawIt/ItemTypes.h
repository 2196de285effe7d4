// The 26 item-type classes of a moulding model. Each fixes its item type code (kItemTypeCode),
// its default attributes (SetAttribute) and its shell and solid support rules; every other
// behaviour is the base's. They stay abstract: a host derives from them, implements the drawing
// primitives and hooks, and fills the never-called slots with CORVANE_MESHSET_HOST_SLOTS().
#ifndef CORVANE_DRAWIT_ITEM_TYPES_H
#define CORVANE_DRAWIT_ITEM_TYPES_H

#include "MeshsetBasic.h"

// Every item-type class with its item type code, in code order.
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

// One item-type class: the main constructor passes the class's code to the base (the air trap
// then hides its tips); the default constructor stores no code; copying copies the base.
#define CORVANE_DRAWIT_DECLARE_ITEM_TYPE(Name, code)              \
    class CORVANE_DRAWIT_API Name : public CCorvaneMeshsetBasic { \
    public:                                                       \
        static constexpr int kItemTypeCode = code;                \
        Name(Nexil::CCorvaneInterface* pInterface, int childId);  \
        Name(const Name& other);                                  \
        Name& operator=(const Name& other) = default;             \
        ~Name();                                                  \
                                                                  \
    protected:                                                    \
        Name();                                                   \
        void UpdateFunctionSupportTables() override;              \
        void UpdateFunctionTablesShell() override;                \
        void UpdateFunctionTablesSolid() override;                \
                                                                  \
    public:                                                       \
        void SetAttribute() override;                             \
        bool UpdateBBox() override;                               \
    };

CORVANE_DRAWIT_ITEM_TYPES(CORVANE_DRAWIT_DECLARE_ITEM_TYPE)
#undef CORVANE_DRAWIT_DECLARE_ITEM_TYPE

}  // namespace CorvaneDrawIt

#endif
