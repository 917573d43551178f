#pragma once

#include "platform/i18n/Localization.h"

#include <functional>
#include <string>

namespace tavik {

// The translation side of one text label: which term it shows, the parameter values set on it
// alone, and whether it is in charge of the label at all. Each rebuild hands the finished text to
// the listener (the label's text setter).
class LocalizedText {
public:
    using Listener = std::function<void(const std::string& text)>;

    explicit LocalizedText(const Localization& kit, std::string term = {});

    // Sets the term and rebuilds. Setting the same term again rebuilds with fresh parameter
    // values.
    void SetTerm(std::string newTerm);
    const std::string& Term() const { return term; }

    // The translation of the term as the table holds it, parameters unresolved.
    std::string CurrentTranslation() const;

    // A value for this text alone; it wins over the providers. Rebuilds.
    void SetParameter(const std::string& name, std::string value);
    void RemoveParameter(const std::string& name);
    const LocalParameters& Parameters() const { return local; }

    // Switched off, the text no longer rebuilds and leaves the label to other hands (a label
    // showing a ready-made message). Switching on rebuilds at once.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled; }

    // Receives every rebuilt text, starting at once with the current one while switched on.
    void SetListener(Listener newListener);

    // Builds the text again from the term and the parameters; nothing when switched off or
    // without a term.
    void Rebuild();

    // The last text built.
    const std::string& Text() const { return text; }

private:
    const Localization& kit;
    std::string term;
    LocalParameters local;
    bool enabled = true;
    bool built = false;
    std::string text;
    Listener listener;
};

} // namespace tavik
