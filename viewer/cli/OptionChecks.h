// The checks of option values, as CLI11 validators. Each one rejects a bad value with the
// viewer's own message (CLI11 puts the option's name in front), rewrites a good one into the
// form the option's variable reads, and describes the values it takes for --help.
#ifndef CORVANE_VIEW_OPTION_CHECKS_H
#define CORVANE_VIEW_OPTION_CHECKS_H

#include "base/SettingNames.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace corvane_view {

// A name of the table, rewritten to its value as a whole number.
template <class Value, std::size_t N>
CLI::Validator OneOf(const NamedValue<Value> (&table)[N]) {
    const std::string names = NameList(table);
    return CLI::Validator(
        [&table, names](std::string& text) {
            for (const NamedValue<Value>& row : table) {
                if (text == row.name) {
                    text = std::to_string(static_cast<long>(row.value));
                    return std::string();
                }
            }
            return "unknown value '" + text + "'; choose one of " + names;
        },
        names);
}

// A name known says it knows; names lists them all.
CLI::Validator KnownName(std::function<bool(const std::string&)> known, const std::string& names);

// A whole number in base 10 from lo to hi, rewritten without leading zeros or sign.
CLI::Validator WholeNumber(long lo, long hi);

// The bound of an option value that nothing else bounds, far inside the range of a double.
constexpr double kLargestNumber = 1e300;

// A finite number from lo to hi; its description for the full range is "any finite number".
CLI::Validator FiniteNumber(double lo, double hi);

// Anything but the empty text; message says what is empty.
CLI::Validator NonEmpty(const std::string& message);

// The check of WholeNumber on its own, for values made of several numbers: the message for a
// bad text (empty for a good one); value receives the number.
std::string CheckWholeNumber(const std::string& text, long lo, long hi, long& value);

}  // namespace corvane_view

#endif
