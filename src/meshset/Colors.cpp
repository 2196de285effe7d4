// The seven colours: one indexed table serves every setter, getter and the reconciliation with
// the host's colour store.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <string>
#include "ListOrder.h"

namespace CorvaneDrawIt {

namespace {

// Packed colour of the host store: red bits 0-7, green 8-15, blue 16-23, alpha 24-31.
unsigned int PackColor(const unsigned char rgb[3], unsigned char alpha) {
    return static_cast<unsigned int>(rgb[0]) | (static_cast<unsigned int>(rgb[1]) << 8) |
           (static_cast<unsigned int>(rgb[2]) << 16) | (static_cast<unsigned int>(alpha) << 24);
}

unsigned char PackedByte(unsigned int packed, int byte) {
    return static_cast<unsigned char>((packed >> (8 * byte)) & 0xFFu);
}

}  // namespace

struct CCorvaneMeshsetBasic::ColorSlot {
    ColorTriple CCorvaneMeshsetBasic::*member;
    void (CCorvaneMeshsetBasic::*setter)(unsigned char, unsigned char, unsigned char);
};

// One slot per colour of the list, in index order.
#define CORVANE_DRAWIT_COLOR_SLOT(Name, member, index) \
    {&CCorvaneMeshsetBasic::m_##member##Color, &CCorvaneMeshsetBasic::Set##Name##Color},
const CCorvaneMeshsetBasic::ColorSlot CCorvaneMeshsetBasic::kColorSlots[] = {
    CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COLOR_SLOT)};
#undef CORVANE_DRAWIT_COLOR_SLOT
#define CORVANE_DRAWIT_COLOR_INDEX(Name, member, index) index,
constexpr int kListedColorIndices[] = {CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COLOR_INDEX)};
#undef CORVANE_DRAWIT_COLOR_INDEX
static_assert(meshset::CountsUpFromZero(kListedColorIndices),
              "the colour list stands in index order, so slot i is colour index i");

CCorvaneMeshsetBasic::ColorTriple& CCorvaneMeshsetBasic::ColorMember(int colorIndex) {
    static_assert(sizeof(kColorSlots) / sizeof(kColorSlots[0]) == kColorCount,
                  "one slot per colour");
    return this->*kColorSlots[colorIndex].member;
}

const CCorvaneMeshsetBasic::ColorTriple& CCorvaneMeshsetBasic::ColorMember(int colorIndex) const {
    return this->*kColorSlots[colorIndex].member;
}

void CCorvaneMeshsetBasic::StoreColorMember(int colorIndex, const unsigned char rgb[3]) {
    ColorTriple& color = ColorMember(colorIndex);
    color[0] = rgb[0];
    color[1] = rgb[1];
    color[2] = rgb[2];
}

void CCorvaneMeshsetBasic::StoreColor(int colorIndex, unsigned char red, unsigned char green,
                                      unsigned char blue) {
    const unsigned char rgb[3] = {red, green, blue};
    StoreColorMember(colorIndex, rgb);
    if (m_pInterface) {
        m_pInterface->SetMeshsetColor(m_meshsetHandle, colorIndex,
                                      PackColor(ColorMember(colorIndex), m_meshsetAlpha));
    }
}

void CCorvaneMeshsetBasic::SetColorByIndex(int colorIndex, unsigned char red, unsigned char green,
                                           unsigned char blue) {
    if (colorIndex < 0 || colorIndex >= kColorCount) return;
    const ColorSlot& slot = kColorSlots[colorIndex];
    (this->*slot.setter)(red, green, blue);
}

void CCorvaneMeshsetBasic::GetColorByIndex(int colorIndex, unsigned char& red, unsigned char& green,
                                           unsigned char& blue) const {
    if (colorIndex < 0 || colorIndex >= kColorCount) return;
    const ColorTriple& color = ColorMember(colorIndex);
    red = color[0];
    green = color[1];
    blue = color[2];
}

// Named setters and getters, one pair per colour of the list.
#define CORVANE_DRAWIT_COLOR_ACCESSORS(Name, member, index)                               \
    void CCorvaneMeshsetBasic::Set##Name##Color(unsigned char red, unsigned char green,   \
                                                unsigned char blue) {                     \
        StoreColor(index, red, green, blue);                                              \
    }                                                                                     \
    void CCorvaneMeshsetBasic::Get##Name##Color(unsigned char& red, unsigned char& green, \
                                                unsigned char& blue) const {              \
        GetColorByIndex(index, red, green, blue);                                         \
    }
CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COLOR_ACCESSORS)
#undef CORVANE_DRAWIT_COLOR_ACCESSORS

void CCorvaneMeshsetBasic::UpdateDefaultAttribute() {
    if (!m_pInterface) return;
    Nexil::CCorvaneInterface* const host = m_pInterface;
    const unsigned int meshsetHandle = m_meshsetHandle;
    // The host writes into a text of the call's own, not into the member: a host that calls
    // back into this meshset from the query may replace the member's storage meanwhile. A host
    // that writes nothing leaves the text as it was.
    std::string material = m_materialInfo;
    host->GetMeshsetMaterialInfo(meshsetHandle, &material);
    m_materialInfo.swap(material);
    for (int index = 0; index < kColorCount; ++index) {
        unsigned int packed = 0;  // a host that answers true without writing gives black, alpha 0
        if (host->GetMeshsetColor(meshsetHandle, index, &packed)) {
            const unsigned char rgb[3] = {PackedByte(packed, 0), PackedByte(packed, 1),
                                          PackedByte(packed, 2)};
            StoreColorMember(index, rgb);
            m_meshsetAlpha = PackedByte(packed, 3);
        } else {
            host->SetMeshsetColor(meshsetHandle, index,
                                  PackColor(ColorMember(index), m_meshsetAlpha));
        }
    }
}

}  // namespace CorvaneDrawIt
