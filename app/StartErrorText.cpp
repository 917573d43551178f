#include "app/StartErrorText.h"

namespace tavik {

std::string StartErrorText(const std::string& folder, bool inUse, const std::string& detail) {
    // No-break spaces inside the guillemets and before the colons, as French sets them, so the
    // system's message box cannot part a mark from its words either.
    const std::string quoted = "«\u00A0" + folder + "\u00A0»";
    if (inUse) {
        return "Tavik est déjà ouvert sur le dossier " + quoted +
               ". Fermez l'autre partie avant d'en lancer une nouvelle\u00A0: deux parties sur le "
               "même dossier effaceraient la progression l'une de l'autre.";
    }
    return "Tavik ne peut pas utiliser le dossier de sauvegarde " + quoted +
           ".\n\nDétail\u00A0: " + detail;
}

} // namespace tavik
