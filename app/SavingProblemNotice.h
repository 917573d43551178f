#pragma once

#include "platform/engine/Node.h"
#include "platform/store/StorageProblem.h"

#include <optional>
#include <string>

namespace tavik {

class PreferenceStore;

// Tells the player, once, in an alert over the game, that the progress cannot be saved: which
// folder and why. Shown again only after saving worked and then failed anew. Saving goes on
// being tried by the store itself at every save.
class SavingProblemNotice final : public Node {
public:
    static constexpr double SETTLE_SECONDS = 0.5;

    SavingProblemNotice(std::string name, const PreferenceStore& store);

    // The alert's text, in French.
    static std::string Text(const StorageProblem& problem);

protected:
    void Update(const FrameTime& time) override;

private:
    bool LoadingScreenUp() const;

    const PreferenceStore& store;
    bool shown = false;
    std::optional<double> screenSince;
};

} // namespace tavik
