// Item type names as the viewer's users write them: the library's class name without its
// CCorvane prefix ("Plastic", "ColdRunner", "CoolantChannel"), generated from the library's
// list of item-type classes so that the two can never differ.
#ifndef CORVANE_VIEW_ITEM_TYPE_NAMES_H
#define CORVANE_VIEW_ITEM_TYPE_NAMES_H

#include <CorvaneDrawIt/ItemTypes.h>

#include <cstddef>
#include <string>

namespace corvane_view {

struct ItemTypeName {
    const char* name;  // class name without the prefix
    int code;          // item type code
};

// The item types in code order.
const ItemTypeName* ItemTypeNamesBegin();
const ItemTypeName* ItemTypeNamesEnd();
std::size_t ItemTypeNameCount();

// The item type of a name, compared without regard to case, blanks, '-' and '_'; null when no
// class has that name.
const ItemTypeName* FindItemTypeByName(const std::string& name);
// The item type of a code (a class's kItemTypeCode); null for a code without a class.
const ItemTypeName* FindItemTypeByCode(int code);
// The name of an item type code; null for a code without a class.
const char* ItemTypeNameOfCode(int code);
// All names, separated by ", " (for messages and --help).
std::string ItemTypeNameList();

}  // namespace corvane_view

#endif
