/*
 * Routes a label's text through a localiser, which writes each text it announces into the label
 * until ShowText disables it and sets the text directly.
 */
#include "outcomes/TranslatedLabel.h"

namespace tavik {

TranslatedLabel::TranslatedLabel(std::string name, const Localization& kit)
    : Label(std::move(name)), localizer(kit) {
    localizer.SetListener([this](const std::string& text) { SetText(text); });
}

void TranslatedLabel::SetTerm(std::string_view term) {
    localizer.SetEnabled(true);
    localizer.SetTerm(std::string(term));
}

void TranslatedLabel::ShowText(std::string text) {
    localizer.SetEnabled(false);
    SetText(std::move(text));
}

} // namespace tavik
