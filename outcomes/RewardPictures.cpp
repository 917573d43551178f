/*
 * Supplies the built-in reward pictures and merges them into a table by reward name.
 */
#include "outcomes/RewardPictures.h"

#include <algorithm>

namespace tavik {

std::vector<BonusName> RewardPictures::All() {
    return {{"1key", "key", "clé"},
            {"2key", "two_keys", "clés"},
            {"1life", "heart", "vie"},
            {"Bonus", "star", "bonus"}};
}

void RewardPictures::AddTo(std::vector<BonusName>& table) {
    for (BonusName& picture : All()) {
        const bool listed = std::any_of(table.begin(), table.end(), [&](const BonusName& entry) {
            return entry.bonusName == picture.bonusName;
        });
        // An entry already in the table wins over the built-in one, so calling this twice adds
        // nothing new.
        if (!listed) {
            table.push_back(std::move(picture));
        }
    }
}

} // namespace tavik
