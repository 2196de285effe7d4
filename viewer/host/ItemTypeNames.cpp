/*
 * Expands the library's class list into a constant table of names and codes at compile time and
 * answers every lookup by walking that table. The rows returned are static, so their pointers stay
 * valid for the whole run and need no freeing.
 */
#include "host/ItemTypeNames.h"

#include <cctype>
#include <cstring>

namespace corvane_view {
namespace {

constexpr char kClassPrefix[] = "CCorvane";
constexpr std::size_t kClassPrefixLength = sizeof(kClassPrefix) - 1;

// Stops at the first difference, which includes the terminator of a shorter name, so it does not
// read past the end.
constexpr bool HasClassPrefix(const char* className) {
    for (std::size_t i = 0; i < kClassPrefixLength; ++i) {
        if (className[i] != kClassPrefix[i]) return false;
    }
    return true;
}

// The table rows below skip a fixed number of characters, so a class without the prefix must fail
// the build instead of getting a cut-off name.
#define CORVANE_VIEW_CHECK_PREFIX(Class, code) \
    static_assert(HasClassPrefix(#Class), #Class " does not start with CCorvane");
CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_CHECK_PREFIX)
#undef CORVANE_VIEW_CHECK_PREFIX

#define CORVANE_VIEW_NAME_ROW(Class, code) \
    {&(#Class)[kClassPrefixLength], CorvaneDrawIt::Class::kItemTypeCode},
constexpr ItemTypeName kItemTypeNames[] = {CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_NAME_ROW)};
#undef CORVANE_VIEW_NAME_ROW

constexpr std::size_t kItemTypeNameCount = sizeof(kItemTypeNames) / sizeof(kItemTypeNames[0]);

// Compares a class name with a name as users write it: without regard to case, and with the
// blanks, '-' and '_' of the user's name left out ("cold runner", "Cold_Runner").
bool EqualNoCase(const char* a, const std::string& b) {
    // Counts only the characters that are compared, so separators in the user's text do not shift
    // the class name.
    std::size_t i = 0;
    for (char c : b) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
        if (a[i] == '\0' || std::tolower(static_cast<unsigned char>(a[i])) !=
                                std::tolower(static_cast<unsigned char>(c))) {
            return false;
        }
        ++i;
    }
    // The whole class name must be used up: "cold" does not match "ColdRunner".
    return a[i] == '\0';
}

}  // namespace

const ItemTypeName* ItemTypeNamesBegin() { return kItemTypeNames; }
const ItemTypeName* ItemTypeNamesEnd() { return kItemTypeNames + kItemTypeNameCount; }
std::size_t ItemTypeNameCount() { return kItemTypeNameCount; }

const ItemTypeName* FindItemTypeByName(const std::string& name) {
    for (const ItemTypeName& row : kItemTypeNames) {
        // The first matching row wins, in the order of the library's list.
        if (EqualNoCase(row.name, name)) return &row;
    }
    return nullptr;
}

const ItemTypeName* FindItemTypeByCode(int code) {
    for (const ItemTypeName& row : kItemTypeNames) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

// Null must be checked before the result is used to build a std::string.
const char* ItemTypeNameOfCode(int code) {
    const ItemTypeName* type = FindItemTypeByCode(code);
    return type != nullptr ? type->name : nullptr;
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
