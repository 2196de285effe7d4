// How physical group names become item types. A name that is an item type name (case, spaces,
// '-' and '_' aside), optionally followed by ":material", selects that item type; a mapping
// given by the user (--group 'NAME=ItemType', or a mapping file of such lines) names the item
// type of any other group. A group that neither names nor maps to an item type is drawn as the
// part (Plastic), or refused when the mapping is strict.
#ifndef CORVANE_VIEW_GROUP_NAMING_H
#define CORVANE_VIEW_GROUP_NAMING_H

#include <map>
#include <string>

namespace corvane_view {

struct ItemTypeName;

struct GroupNaming {
    // Item type of a group name, keyed by GroupNameKey(name).
    std::map<std::string, const ItemTypeName*> mapped;
    bool strict = false;  // refuse groups that name no item type and have no mapping
};

// The key a group name is compared by: without case and without blanks.
std::string GroupNameKey(const std::string& name);

// Adds one "NAME=ItemType" mapping. Throws ViewerError(kExitUsage), naming origin ("--group",
// "groups.txt line 3"), for text without '=', an empty name or a name that is no item type.
void AddGroupMapping(GroupNaming& naming, const std::string& text, const std::string& origin);

// Adds the mappings of a file: one "NAME=ItemType" per line; blank lines and lines starting with
// '#' are skipped. Throws ViewerError(kExitInput) when the file cannot be read, and as
// AddGroupMapping for a bad line.
void ReadGroupMappingFile(GroupNaming& naming, const std::string& path);

// What a group name resolves to.
struct NamedGroup {
    const ItemTypeName* type = nullptr;  // null: no item type and no mapping
    std::string material;                // text after ':' of an item type name, trimmed
};
NamedGroup ResolveGroupName(const GroupNaming& naming, const std::string& groupName);

}  // namespace corvane_view

#endif
