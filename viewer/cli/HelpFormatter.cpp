#include "cli/HelpFormatter.h"

#include <sstream>

namespace corvane_view {
namespace {

// What CLI11 appends to an option's type name: ':' and the description of each check. CLI11 2.1
// lists an option's checks only through a non-const accessor, which reads and changes nothing.
std::string ChecksSuffix(const CLI::Option* option) {
    auto* readable = const_cast<CLI::Option*>(option);
    std::string suffix;
    try {
        // The loop has no end of its own: get_validator throws OptionNotFound for the first index
        // beyond the checks.
        for (int i = 0;; ++i) {
            const std::string description = readable->get_validator(i)->get_description();
            if (!description.empty()) suffix += ":" + description;
        }
    } catch (const CLI::OptionNotFound&) {
        // past the last check
    }
    return suffix;
}

std::string AllowedValues(const CLI::Option* option) {
    // Drops the leading ':' that ChecksSuffix puts before each description.
    const std::string suffix = ChecksSuffix(option);
    return suffix.empty() ? suffix : suffix.substr(1);
}

}  // namespace

std::string ValueName(const CLI::Option* option) {
    const std::string type = option->get_type_name();
    // The type name ends in the very text ChecksSuffix rebuilds, so cutting by length works: 'N:X'
    // has 3 characters, its suffix 2, and 'N' is left.
    return type.substr(0, type.size() - ChecksSuffix(option).size());
}

std::string WrapText(const std::string& text, std::size_t column, std::size_t width,
                     std::size_t indent) {
    std::istringstream words(text);
    std::string word;
    std::string out;
    std::size_t at = column;
    bool lineStart = true;
    while (words >> word) {
        // The 1 is the space in front of the word. At column 90 of 96 a word of 5 letters still
        // fits, one of 6 moves down. The first word of a line is placed whatever its length.
        if (!lineStart && at + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            at = column;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++at;
        }
        out += word;
        at += word.size();
        lineStart = false;
    }
    return out;
}

// make_option_desc wraps for a start at kHelpColumn, so the base class has to use the same column.
HelpFormatter::HelpFormatter() { column_width(kHelpColumn); }

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    return "Usage: " + name + " [OPTION]... [FILE]\n" + app->get_description() + "\n" +
           make_groups(app, mode) + "\n" + app->get_footer();
}

std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> options) const {
    std::string out = group + ":\n";
    for (const CLI::Option* option : options) out += make_option(option, isPositional);
    return out;
}

std::string HelpFormatter::make_option_name(const CLI::Option* option, bool) const {
    const auto& shortNames = option->get_snames();
    // Four blanks stand in for '-o, ', which keeps the long names aligned.
    const std::string name = shortNames.empty() ? "    " : "-" + shortNames.front() + ", ";
    return name + "--" + option->get_lnames().front();
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    return option->get_expected_max() == 0 ? std::string() : " " + ValueName(option);
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    std::string text = option->get_description();
    const std::string allowed = AllowedValues(option);
    const std::string fallback = option->get_default_str();
    if (!allowed.empty() || !fallback.empty()) {
        text += " (" + allowed;
        if (!allowed.empty() && !fallback.empty()) text += "; ";
        if (!fallback.empty()) text += "default " + fallback;
        text += ")";
    }
    // The column is indented by CLI11 on every new line.
    return WrapText(text, kHelpColumn, kWidth, 0);
}

}  // namespace corvane_view
