#pragma once

#include "platform/engine/Component.h"
#include "platform/i18n/LocalizedText.h"
#include "services/TranslationUpdater.h"

#include <string>
#include <string_view>

namespace tavik {

class Label;
class Localization;

// The translation component of a text label: the label shows the French text of its term, with
// the parameters set on it and those of the game-wide providers, and is rebuilt when a display
// parameter it shows is announced. Switched off, the label keeps whatever text it is given.
class LocalizedLabel final : public Component {
public:
    // The kit is the one of GameTexts when the label is made.
    LocalizedLabel(Node& owner, std::string term);
    // Screens handed their own kit (the end screens) translate with it.
    LocalizedLabel(Node& owner, std::string term, const Localization& kit);

    // Switches the translation on and shows that term (set again: rebuilt with fresh values).
    void SetTerm(std::string_view term);
    const std::string& Term() const { return text.Term(); }
    // Switches the translation off and shows the text as given (a reason, a frozen title).
    void ShowText(std::string shown);
    // A value for this label alone (the rules screen's "ROUND TYPE", …).
    void SetParameter(const std::string& name, std::string value);
    std::string Parameter(const std::string& name) const;
    LocalizedText& Text() { return text; }
    // The label this component translates.
    Label& Shown() const { return *label; }

private:
    Label* label;
    LocalizedText text;
    TranslationUpdater updater{text};
};

} // namespace tavik
