/*
 * Turns text into item types in two stages: mappings are first collected in a GroupNaming, then
 * group names are resolved against it. ReadGroupMappingFile hands its lines to AddGroupMapping,
 * which stores each type under the same GroupNameKey that ResolveGroupName later looks up.
 * Mappings must therefore be in place before the names they cover are resolved.
 */
#include "input/GroupNaming.h"

#include "base/ViewerError.h"
#include "host/ItemTypeNames.h"

#include <CorvaneDrawIt/ItemTypes.h>

#include <cctype>
#include <fstream>

namespace corvane_view {
namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank text has no first character to cut from, and substr would throw for npos.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// Whitespace inside the name goes too, so "Gate  A" and "gatea" share one key.
std::string GroupNameKey(const std::string& name) {
    std::string key;
    for (char c : name) {
        // isspace and tolower need a value in the unsigned char range; a plain char can be
        // negative for non-ASCII bytes.
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isspace(u)) key += static_cast<char>(std::tolower(u));
    }
    return key;
}

void AddGroupMapping(GroupNaming& naming, const std::string& text, const std::string& origin) {
    // Splitting at the last '=' lets a group name contain one itself: "a=b=Plastic" maps "a=b".
    const std::size_t equals = text.rfind('=');
    const std::string name = equals == std::string::npos ? "" : Trim(text.substr(0, equals));
    if (equals == std::string::npos || name.empty()) {
        throw ViewerError(kExitUsage,
                          origin + ": '" + text + "' is not of the form 'NAME=ItemType'");
    }
    const std::string typeName = Trim(text.substr(equals + 1));
    const ItemTypeName* type = FindItemTypeByName(typeName);
    if (type == nullptr) {
        throw ViewerError(kExitUsage,
                          origin + ": '" + typeName +
                              "' is not an item type; known item types: " + ItemTypeNameList());
    }
    // A later mapping with the same key replaces the earlier one.
    naming.mapped[GroupNameKey(name)] = type;
}

void ReadGroupMappingFile(GroupNaming& naming, const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ViewerError(kExitInput, "cannot read the group mapping file '" + path + "'");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Trimming first lets an indented '#' count as a comment and drops a trailing '\r'.
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        AddGroupMapping(naming, text, path + " line " + std::to_string(number));
    }
}

NamedGroup ResolveGroupName(const GroupNaming& naming, const std::string& groupName) {
    NamedGroup named;
    // A mapping of the whole name wins over what the name itself says.
    auto mapped = naming.mapped.find(GroupNameKey(groupName));
    if (mapped != naming.mapped.end()) {
        named.type = mapped->second;
        return named;
    }
    const std::size_t colon = groupName.find(':');
    // Without a colon, substr(0, npos) takes the whole name. A blank type part, as in ":X",
    // selects Plastic with material "X".
    const std::string typeName = Trim(groupName.substr(0, colon));
    named.type = typeName.empty()
                     ? FindItemTypeByCode(CorvaneDrawIt::CCorvanePlastic::kItemTypeCode)
                     : FindItemTypeByName(typeName);
    // The material is kept only beside a recognised type; otherwise type stays null and the caller
    // decides.
    if (named.type != nullptr && colon != std::string::npos) {
        named.material = Trim(groupName.substr(colon + 1));
    }
    return named;
}

}  // namespace corvane_view
