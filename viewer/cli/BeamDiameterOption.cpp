/*
 * Reads each --beam-diameter text into a group and a diameter as the parser meets it, so the
 * caller's list keeps command-line order and a bad value ends the parse with a usage error.
 */
#include "cli/BeamDiameterOption.h"

#include "base/ViewerError.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace corvane_view {

BeamDiameterChoice ParseBeamDiameter(const std::string& text) {
    BeamDiameterChoice choice;
    // The last '=' splits, so that a group name may hold one.
    const std::size_t equals = text.rfind('=');
    std::string number = text;
    if (equals != std::string::npos) {
        choice.group = text.substr(0, equals);
        number = text.substr(equals + 1);
    }
    // strtod leaves errno alone when it succeeds, so a stale ERANGE from earlier code would reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // 'ColdRunner=' fails on its empty number, '=6' on its empty group and '6mm' on the text left
    // behind the number.
    const bool valid = !number.empty() && *end == '\0' && errno != ERANGE && std::isfinite(value) &&
                       value >= 0.0 && (equals == std::string::npos || !choice.group.empty());
    if (!valid) {
        throw ViewerError(kExitUsage, "--beam-diameter: '" + text +
                                          "' is not GROUP=D or D with D a number of at least 0, "
                                          "e.g. ColdRunner=6 or 0");
    }
    choice.diameter = value;
    return choice;
}

// The callback keeps a reference to choices, so the vector must outlive the parse.
// allow_extra_args(false) ends each occurrence after one value, which leaves a FILE behind it to
// be the model.
void AddBeamDiameterOption(CLI::App& app, std::vector<BeamDiameterChoice>& choices) {
    app.add_option_function<std::string>(
           "--beam-diameter",
           [&choices](const std::string& text) { choices.push_back(ParseBeamDiameter(text)); },
           "draw the line elements of a physical group or item type as tubes of diameter D "
           "(model units), e.g. ColdRunner=6; a bare D for every beam, 0 keeps lines. A view "
           "named 'diameter' comes first, item type defaults last; repeatable")
        ->type_name("GROUP=D")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->trigger_on_parse();
}

}  // namespace corvane_view
