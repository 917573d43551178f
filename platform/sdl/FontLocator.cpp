#include "platform/sdl/FontLocator.h"

#include "platform/Log.h"

#include <fontconfig/fontconfig.h>

namespace tavik {

const char* const FRENCH_LETTERS = "àâäæçéèêëîïôœùûüÿÀÂÄÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»€’";

namespace {

FcCharSet* FrenchCharSet() {
    FcCharSet* set = FcCharSetCreate();
    const auto* text = reinterpret_cast<const FcChar8*>(FRENCH_LETTERS);
    int length = 0;
    for (const FcChar8* at = text; *at != 0; at += length) {
        FcChar32 letter = 0;
        length = FcUtf8ToUcs4(at, &letter, 64);
        if (length <= 0) {
            break;
        }
        FcCharSetAddChar(set, letter);
    }
    for (FcChar32 letter = 0x20; letter < 0x7f; ++letter) {
        FcCharSetAddChar(set, letter);
    }
    return set;
}

} // namespace

std::string FindFontFile(const std::string& family) {
    if (FcInit() == FcFalse) {
        Log::Error("[Font] fontconfig could not start");
        return "";
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* french = FrenchCharSet();
    FcPatternAddCharSet(pattern, FC_CHARSET, french);
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::string path;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* covered = nullptr;
        const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        const bool coversFrench =
            FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) == FcResultMatch &&
            FcCharSetIsSubset(french, covered) == FcTrue;
        if (hasFile && coversFrench) {
            path = reinterpret_cast<const char*>(file);
        } else if (hasFile) {
            Log::Error(std::string("[Font] ") + reinterpret_cast<const char*>(file) +
                       " lacks French letters");
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(french);
    FcPatternDestroy(pattern);
    if (path.empty()) {
        Log::Error("[Font] No font found for " + family);
    }
    return path;
}

} // namespace tavik
