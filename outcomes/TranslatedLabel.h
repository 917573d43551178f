#pragma once

#include "platform/engine/Label.h"
#include "platform/i18n/LocalizedText.h"
#include "services/TranslationUpdater.h"

#include <string>

namespace tavik {

class Localization;

// A label showing a term of the French table, rebuilt when a display parameter its text names is
// announced. With its localiser switched off it shows whatever text it is given.
class TranslatedLabel : public Label {
public:
    TranslatedLabel(std::string name, const Localization& kit);

    LocalizedText& Localizer() { return localizer; }
    // Switches the localiser on and shows that term (set again: rebuilt with fresh values).
    void SetTerm(std::string_view term);
    // Switches the localiser off and shows the text as given.
    void ShowText(std::string text);

private:
    LocalizedText localizer;
    TranslationUpdater updater{localizer};
};

} // namespace tavik
