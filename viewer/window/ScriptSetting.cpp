/*
 * Applies one setting to a command line held as a vector of words and returns the edited copy.
 * WithSetting refuses unknown names and those listed in kNotLive, then drops the earlier words
 * that the setting replaces and appends the new ones at the end. Without does the dropping for
 * ordinary options; WithoutItemTypes does it for --show and --hide, whose earlier lists lose only
 * the item types named again. Nothing here keeps state, and a refusal is a ViewerError with the
 * usage exit code.
 */
#include "window/ScriptSetting.h"

#include "base/ViewerError.h"
#include "cli/Options.h"
#include "host/ItemTypeNames.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace corvane_view {
namespace {

// The option is spelled with its leading dashes, because NotLiveReason compares it with the whole
// name.
struct NotLive {
    const char* option;
    const char* reason;
};

// The reasons end the sentence "NAME cannot change in a running window: ...", so they start in
// lower case and have no full stop.
constexpr const char* kLoads = "it chooses what is loaded; give it on the command line";
constexpr const char* kOffscreen = "it applies to offscreen pictures and animations only";
constexpr const char* kStart = "it is read once when the viewer starts";

// An option without a row here counts as one that can change live. The order of the rows is the
// order in NotLiveOptionList.
const NotLive kNotLive[] = {
    {"--merge", kLoads},
    {"--group", kLoads},
    {"--group-file", kLoads},
    {"--strict-groups", kLoads},
    {"--supersample", kOffscreen},
    {"--animate", kOffscreen},
    {"--frames", kOffscreen},
    {"--perspective", "the window's camera is orthographic; offscreen pictures take it"},
    {"--window", kStart},
    {"--script", kStart},
    {"--session", kStart},
    {"--save-session", kStart},
    {"--quiet", kStart},
    {"--no-report", kStart},
    {"--timings", kStart},
    {"--help", kStart},
};

// Options that choose the result: a later one replaces every earlier one.
const char* const kResultSources[] = {"--no-result", "--computed-result", "--result-view"};

bool IsResultSource(const std::string& name) {
    return std::find(std::begin(kResultSources), std::end(kResultSources), name) !=
           std::end(kResultSources);
}

// The line without every occurrence of the options that match, their values included.
template <class Matches>
std::vector<std::string> Without(const std::vector<std::string>& line, Matches matches) {
    // From {"--a", "7", "--b"}, with --a matching and taking a value, only "--b" is left; from
    // {"--a=7", "--b"} as well, since the value then goes with its own word.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t equals = line[i].find('=');  // --name=value
        const std::string name = line[i].substr(0, equals);
        if (!matches(name)) {
            kept.push_back(line[i]);
            continue;
        }
        // A value in a word of its own is skipped with its option. A switch has none, so the word
        // after it must stay, and an option at the very end has nothing to skip.
        if (equals == std::string::npos && !IsSwitchOption(name) && i + 1 < line.size()) ++i;
    }
    return kept;
}

// Names that are no item type are left out without an error, and a name given twice counts once.
std::set<int> CodesOf(const std::string& list) {
    std::set<int> codes;
    std::stringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        if (const ItemTypeName* type = FindItemTypeByName(name)) codes.insert(type->code);
    }
    return codes;
}

// The earlier --show and --hide lists without the item types of list, so that this one wins.
std::vector<std::string> WithoutItemTypes(std::vector<std::string> line, const std::string& list) {
    const std::set<int> codes = CodesOf(list);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A --show or --hide as the last word has no list to filter and is kept as it is.
        if ((line[i] != "--show" && line[i] != "--hide") || i + 1 >= line.size()) {
            kept.push_back(line[i]);
            continue;
        }
        std::string rest;
        std::stringstream names(line[++i]);
        for (std::string name; std::getline(names, name, ',');) {
            const ItemTypeName* type = FindItemTypeByName(name);
            // The comparison is by code, not by spelling. A name that is no item type stays in the
            // list.
            if (type != nullptr && codes.count(type->code) != 0) continue;
            rest += (rest.empty() ? "" : ",") + name;
        }
        // Taking B out of {"--show", "A,B"} gives {"--show", "A"}; taking out both drops the
        // option too, so that no --show is left with an empty list. The index already stands on
        // the list here, hence i - 1 for the option.
        if (!rest.empty()) kept.insert(kept.end(), {line[i - 1], rest});
    }
    return kept;
}

}  // namespace

// The text returned is a literal of the table, so the caller does not free it. WindowApp appends
// the answer for --perspective to a string without a null check, so that row has to stay.
const char* NotLiveReason(const std::string& name) {
    for (const NotLive& row : kNotLive) {
        if (name == row.option) return row.reason;
    }
    return nullptr;
}

std::string NotLiveOptionList() {
    std::string list;
    for (const NotLive& row : kNotLive)
        list += (list.empty() ? "" : ", ") + std::string(row.option);
    return list;
}

std::vector<std::string> WithSetting(const std::vector<std::string>& commandLine,
                                     const std::string& name,
                                     const std::vector<std::string>& values) {
    if (!IsOption(name)) throw ViewerError(kExitUsage, "unknown option '" + name + "'");
    if (const char* reason = NotLiveReason(name)) {
        throw ViewerError(kExitUsage, name + " cannot change in a running window: " + reason);
    }
    // The earlier occurrences this setting replaces: of itself, or of any result source.
    auto replaced = [&name](const std::string& word) {
        return word == name || (IsResultSource(name) && IsResultSource(word));
    };
    // Tested before the switch and value rules, so "default" works for a switch too. Only the
    // option itself goes: "--result-view default" leaves a --computed-result in place.
    if (values.size() == 1 && values[0] == "default") {
        return Without(commandLine, [&name](const std::string& word) { return word == name; });
    }
    if (IsSwitchOption(name)) {
        if (values.size() > 1 || (values.size() == 1 && values[0] != "on" && values[0] != "off")) {
            throw ViewerError(kExitUsage, name + " is a switch: give on or off");
        }
        // A switch without a value means on. Turning --no-result on after --computed-result
        // removes the latter, while turning it off removes only --no-result and leaves the other
        // result sources alone.
        const bool on = values.empty() || values[0] == "on";
        std::vector<std::string> line =
            on ? Without(commandLine, replaced)
               : Without(commandLine, [&name](const std::string& word) { return word == name; });
        if (on) line.push_back(name);
        return line;
    }
    // This has to come before values.at(0) below, which would throw a different exception on an
    // empty list.
    if (values.empty()) throw ViewerError(kExitUsage, name + " needs a value");
    // --show and --hide add to what is shown and hidden: only the item types named move.
    std::vector<std::string> line = name == "--show" || name == "--hide"
                                        ? WithoutItemTypes(commandLine, values.at(0))
                                        : Without(commandLine, replaced);
    line.push_back(name);
    line.insert(line.end(), values.begin(), values.end());
    return line;
}

}  // namespace corvane_view
