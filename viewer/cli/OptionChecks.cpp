/*
 * Builds the CLI11 validators that judge an option's text before it reaches its variable. Each one
 * wraps a function that returns an empty string for a good value and the message for a bad one,
 * and may rewrite the text in place. The description given beside it becomes part of the option's
 * type name, from which the help takes the allowed values.
 */
#include "cli/OptionChecks.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace corvane_view {

CLI::Validator KnownName(std::function<bool(const std::string&)> known, const std::string& names) {
    return CLI::Validator(
        [known = std::move(known), names](std::string& text) {
            return known(text) ? std::string()
                               : "unknown value '" + text + "'; choose one of " + names;
        },
        names);
}

std::string CheckWholeNumber(const std::string& text, long lo, long hi, long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // strtol leaves end on the first character it did not read, so "12a" fails. An empty text also
    // ends at the terminator and needs its own test.
    if (text.empty() || *end != '\0' || errno == ERANGE)
        return "'" + text + "' is not a whole number";
    if (value < lo || value > hi) {
        return text + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    }
    return {};
}

CLI::Validator WholeNumber(long lo, long hi) {
    return CLI::Validator(
        [lo, hi](std::string& text) {
            long value = 0;
            std::string error = CheckWholeNumber(text, lo, hi, value);
            // The text is replaced only when the check passed: "+007" becomes "7", while a message
            // quotes what the user typed.
            if (error.empty()) text = std::to_string(value);
            return error;
        },
        std::to_string(lo) + " to " + std::to_string(hi));
}

CLI::Validator FiniteNumber(double lo, double hi) {
    std::ostringstream range;
    range << lo << " to " << hi;
    const std::string description =
        lo <= -kLargestNumber && hi >= kLargestNumber ? "any finite number" : range.str();
    return CLI::Validator(
        [lo, hi, range = range.str()](std::string& text) {
            // strtod sets errno but does not clear it, so an old ERANGE would make a good number
            // fail.
            errno = 0;
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
                return "'" + text + "' is not a finite number";
            }
            if (value < lo || value > hi) return text + " is out of range (" + range + ")";
            // Seventeen digits read back as this very double, however CLI11 converts them.
            char exact[32];
            std::snprintf(exact, sizeof exact, "%.17g", value);
            text = exact;
            return std::string();
        },
        description);
}

CLI::Validator NonEmpty(const std::string& message) {
    // The empty description keeps this check out of the help's allowed values.
    return CLI::Validator([message](std::string& text) { return text.empty() ? message : ""; }, "");
}

}  // namespace corvane_view
