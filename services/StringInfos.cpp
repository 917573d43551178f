/*
 * Fills two title lists from built-in French defaults and offers them through the shared instance.
 * Construction alone does not register an object; Start does, and a later Start on another object
 * takes its place.
 */
#include "services/StringInfos.h"

namespace tavik {

StringInfos::StringInfos()
    : LooseLabelDictionary(DefaultLooseTitles()), WinLabelDictionary(DefaultWinTitles()) {}

StringInfos::~StringInfos() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StringInfos::Start() {
    instance = this;
}

// The list is built on the first call and returned by reference. Each StringInfos copies it, so
// changing an object's titles leaves the defaults as they are.
const std::vector<std::string>& StringInfos::DefaultWinTitles() {
    static const std::vector<std::string> titles{
        "Bravo !",        "Magnifique !",       "Bien joué !",      "Excellent !",
        "Quel talent !",  "Chapeau bas !",      "Impressionnant !", "Superbe trouvaille !",
        "Du grand art !", "Vous êtes en feu !",
    };
    return titles;
}

const std::vector<std::string>& StringInfos::DefaultLooseTitles() {
    static const std::vector<std::string> titles{
        "Oups !",
        "Pas cette fois…",
        "Presque !",
        "Ce sera pour la prochaine !",
        "Dommage !",
        "Ne lâchez rien !",
        "Vous y étiez presque !",
        "Un petit faux pas…",
        "La prochaine sera la bonne !",
        "Courage, on recommence !",
    };
    return titles;
}

} // namespace tavik
