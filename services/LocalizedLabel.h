#pragma once

#include "platform/engine/Component.h"
#include "platform/i18n/LocalizedText.h"
#include "services/TranslationUpdater.h"

#include <string>

namespace tavik {

// The translation component of a text label: the label shows the French text of its term, with
// the parameters set on it and those of the game-wide providers, and is rebuilt when a display
// parameter it shows is announced. The kit is the one of GameTexts when the label is made.
class LocalizedLabel final : public Component {
public:
    LocalizedLabel(Node& owner, std::string term);

    void SetTerm(std::string term) { text.SetTerm(std::move(term)); }
    const std::string& Term() const { return text.Term(); }
    // A value for this label alone (the rules screen's "ROUND TYPE", …).
    void SetParameter(const std::string& name, std::string value);
    std::string Parameter(const std::string& name) const;
    LocalizedText& Text() { return text; }

private:
    LocalizedText text;
    TranslationUpdater updater{text};
};

} // namespace tavik
