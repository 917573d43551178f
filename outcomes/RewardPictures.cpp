#include "outcomes/RewardPictures.h"

#include <algorithm>

namespace tavik {

std::vector<BonusName> RewardPictures::All() {
    return {{"1key", "icon_clef", "clé"},
            {"2key", "icon_2clefs", "clés"},
            {"1life", "icon_vie", "vie"},
            {"Bonus", "icon_bonus", "bonus"}};
}

void RewardPictures::AddTo(std::vector<BonusName>& table) {
    for (BonusName& picture : All()) {
        const bool listed = std::any_of(table.begin(), table.end(), [&](const BonusName& entry) {
            return entry.bonusName == picture.bonusName;
        });
        if (!listed) {
            table.push_back(std::move(picture));
        }
    }
}

} // namespace tavik
