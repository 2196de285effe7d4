#include "host/ItemTypeNames.h"

#include <CorvaneDrawIt/ItemTypes.h>

#include <cctype>
#include <cstring>

namespace corvane_view {
namespace {

constexpr char kClassPrefix[] = "CCorvane";
constexpr std::size_t kClassPrefixLength = sizeof(kClassPrefix) - 1;

constexpr bool HasClassPrefix(const char* className) {
    for (std::size_t i = 0; i < kClassPrefixLength; ++i) {
        if (className[i] != kClassPrefix[i]) return false;
    }
    return true;
}

#define CORVANE_VIEW_CHECK_PREFIX(Class, code) \
    static_assert(HasClassPrefix(#Class), #Class " does not start with CCorvane");
CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_CHECK_PREFIX)
#undef CORVANE_VIEW_CHECK_PREFIX

#define CORVANE_VIEW_NAME_ROW(Class, code) {&(#Class)[kClassPrefixLength], code},
constexpr ItemTypeName kItemTypeNames[] = {CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_NAME_ROW)};
#undef CORVANE_VIEW_NAME_ROW

constexpr std::size_t kItemTypeNameCount = sizeof(kItemTypeNames) / sizeof(kItemTypeNames[0]);

bool EqualNoCase(const char* a, const std::string& b) {
    if (std::strlen(a) != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

const ItemTypeName* ItemTypeNamesBegin() { return kItemTypeNames; }
const ItemTypeName* ItemTypeNamesEnd() { return kItemTypeNames + kItemTypeNameCount; }
std::size_t ItemTypeNameCount() { return kItemTypeNameCount; }

const ItemTypeName* FindItemTypeByName(const std::string& name) {
    for (const ItemTypeName& row : kItemTypeNames) {
        if (EqualNoCase(row.name, name)) return &row;
    }
    return nullptr;
}

const char* ItemTypeNameOfCode(int code) {
    for (const ItemTypeName& row : kItemTypeNames) {
        if (row.code == code) return row.name;
    }
    return nullptr;
}

std::string ItemTypeNameList() {
    std::string list;
    for (const ItemTypeName& row : kItemTypeNames) {
        if (!list.empty()) list += ", ";
        list += row.name;
    }
    return list;
}

}  // namespace corvane_view
