/*
 * Ties a translated text to the label it sits on: the listener set at construction writes each
 * built text into the label. SetTerm and ShowText switch between translated and fixed text.
 */
#include "services/LocalizedLabel.h"

#include "platform/engine/Label.h"
#include "services/GameTexts.h"

namespace tavik {

LocalizedLabel::LocalizedLabel(Node& owner, std::string term)
    : LocalizedLabel(owner, std::move(term), GameTexts::CurrentKit()) {}

// The cast gives null when the owner is not a Label, and text writes are then skipped.
LocalizedLabel::LocalizedLabel(Node& owner, std::string term, const Localization& kit)
    : Component(owner), label(dynamic_cast<Label*>(&owner)), text(kit, std::move(term)) {
    // The label lives as long as this component, its owner.
    text.SetListener([this](const std::string& built) {
        if (label != nullptr) {
            label->SetText(built);
        }
    });
}

void LocalizedLabel::SetTerm(std::string_view term) {
    text.SetEnabled(true);
    text.SetTerm(std::string(term));
}

void LocalizedLabel::ShowText(std::string shown) {
    // Translation goes off before the fixed text is written, so a rebuild does not replace it.
    text.SetEnabled(false);
    if (label != nullptr) {
        label->SetText(std::move(shown));
    }
}

void LocalizedLabel::SetParameter(const std::string& name, std::string value) {
    text.SetParameter(name, std::move(value));
}

std::string LocalizedLabel::Parameter(const std::string& name) const {
    const auto& local = text.Parameters();
    const auto found = local.find(name);
    return found == local.end() ? std::string() : found->second;
}

} // namespace tavik
