#include "services/LocalizedLabel.h"

#include "platform/engine/Label.h"
#include "services/GameTexts.h"

namespace tavik {

LocalizedLabel::LocalizedLabel(Node& owner, std::string term)
    : Component(owner), text(GameTexts::CurrentKit(), std::move(term)) {
    // The label lives as long as this component, its owner.
    text.SetListener([label = dynamic_cast<Label*>(&owner)](const std::string& built) {
        if (label != nullptr) {
            label->SetText(built);
        }
    });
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
