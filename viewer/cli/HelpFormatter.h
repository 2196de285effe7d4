// The layout of corvane-view --help: options by group, each with its value name, its help, the
// values it takes and its default, all read from the option's declaration; the description
// and the footer come from the app.
#ifndef CORVANE_VIEW_HELP_FORMATTER_H
#define CORVANE_VIEW_HELP_FORMATTER_H

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

namespace corvane_view {

// The name of an option's value as --help shows it ("N", "MIN:MAX"), without the values its
// checks allow.
std::string ValueName(const CLI::Option* option);

// Text wrapped at width columns for a start at column; new lines begin with indent spaces.
std::string WrapText(const std::string& text, std::size_t column, std::size_t width,
                     std::size_t indent);

class HelpFormatter : public CLI::Formatter {
public:
    static constexpr std::size_t kHelpColumn = 30;
    static constexpr std::size_t kWidth = 96;

    HelpFormatter();
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> options) const override;
    std::string make_option_name(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
};

}  // namespace corvane_view

#endif
