#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tavik {

// The game state behind the display parameters. Each read is none when the state it comes from
// does not exist (no player resources, no progression, no current level or question).
class TranslationManagerSources {
public:
    virtual ~TranslationManagerSources() = default;

    virtual std::optional<int> RemainingLife() const = 0;
    virtual std::optional<int> RemainingKey() const = 0;
    virtual std::optional<std::chrono::seconds> RemainingTimeBeforeEarningLife() const = 0;
    // The current level's numSequence.
    virtual std::optional<int> CurrentLevelNumSequence() const = 0;
    // The amount owned of the bonus with that content name.
    virtual std::optional<int> BonusOwnedAmount(const std::string& bonusName) const = 0;
    // The current question's answer.
    virtual std::optional<std::string> CurrentAnswer() const = 0;
    // The shared bonus stock.
    virtual std::optional<int> BonusesTotalCount() const = 0;
};

} // namespace tavik
