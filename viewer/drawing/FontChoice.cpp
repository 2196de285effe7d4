/*
 * Returns a font path in three steps: the requested one as given, without checking that it exists,
 * else fontconfig's match, else the fixed fallback. MatchFamily reports each of its failures as an
 * empty string, which is what makes ChooseFontFile fall back.
 */
#include "drawing/FontChoice.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace corvane_view {
namespace {

struct ConfigDestroyer {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDestroyer {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Config = std::unique_ptr<FcConfig, ConfigDestroyer>;
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

// The file fontconfig matches to the family, empty when it has no configuration or no font.
std::string MatchFamily(const char* family) {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
    if (!pattern) return {};
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what the pattern leaves open.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;  // owned by match
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The returned string copies the path before match, which owns it, is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

std::string ChooseFontFile(const std::string& requested) {
    if (!requested.empty()) return requested;
    const std::string matched = MatchFamily(kDefaultFontFamily);
    return matched.empty() ? kFallbackFontPath : matched;
}

}  // namespace corvane_view
