/*
 * Binds a label to the translated text of a term: a listener writes each built text into the
 * label, and parameters go straight to the text.
 */
#include "services/TranslatedLabel.h"

#include "platform/engine/Label.h"
#include "services/GameTexts.h"

namespace tavik {

// The kit is looked up once, here, so GameTexts has to exist before the label is made.
TranslatedLabel::TranslatedLabel(Node& owner, std::string term)
    : Component(owner), text(GameTexts::CurrentKit(), std::move(term)) {
    // The label lives as long as this component, its owner.
    text.SetListener([label = dynamic_cast<Label*>(&owner)](const std::string& built) {
        if (label != nullptr) {
            label->SetText(built);
        }
    });
}

void TranslatedLabel::SetParameter(const std::string& name, std::string value) {
    text.SetParameter(name, std::move(value));
}

std::string TranslatedLabel::Parameter(const std::string& name) const {
    const auto& local = text.Parameters();
    const auto found = local.find(name);
    return found == local.end() ? std::string() : found->second;
}

} // namespace tavik
