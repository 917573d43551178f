/*
 * Fills the scrolled map with entries for a set of levels. Init builds whole packs from
 * packTemplate, cuts the entries that have no level off the last one, sorts the levels and binds
 * them to entries by position; UpdateLevels later repeats just the binding. levelList runs across
 * the packs with bare pointers into them, so the two lists must be emptied and filled together.
 */
#include "home/LevelsManager.h"

#include "content/LevelDesign.h"
#include "content/LevelsLoader.h"
#include "home/LevelManager.h"
#include "home/LevelPackManager.h"
#include "platform/engine/ScrollView.h"
#include "shell/LevelGradientAnimationHandler.h"

#include <algorithm>
#include <cmath>

namespace tavik {

LevelsManager::LevelsManager(std::string name) : Widget(std::move(name)) {
    instance = this;
    packTemplate = [](std::string packName) {
        return LevelPackManager::MakeFromTemplate(std::move(packName));
    };
    // No wider than the entry's white face, so a long label shrinks instead of reaching the rim.
    ringContentDatas = {
        RingContentData{50, {96, 80}, {0, 2}}, RingContentData{88, {110, 100}, {0, 4}},
        RingContentData{76, {118, 96}, {0, 4}}, RingContentData{60, {118, 86}, {0, 4}}};
    auto& scroll = AddChild<ScrollView>("LevelScrollList");
    scroll.SetSize(Width(), Height());
    LevelScrollList = &scroll;
    packs = &scroll.AddChild<Widget>("Packs");
    packs->SetPivot({0.5f, 0});
    packs->SetSize(1080, 0);
    scroll.SetContent(packs);
}

LevelsManager::~LevelsManager() {
    // A newer map may have registered itself since; its registration must survive this one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelsManager::OnSizeChanged() {
    if (LevelScrollList != nullptr) {
        LevelScrollList->SetSize(Width(), Height());
    }
}

// The position in the list decides, not the level's own number. Positions from 100 up share the
// last layout.
const RingContentData& LevelsManager::LabelLayoutFor(std::size_t position) const {
    if (position == 0) {
        return ringContentDatas[0];
    }
    if (position < 10) {
        return ringContentDatas[1];
    }
    return position < 100 ? ringContentDatas[2] : ringContentDatas[3];
}

void LevelsManager::ClearPacks() {
    for (LevelPackManager* pack : levelPacks) {
        pack->Destroy();
    }
    levelPacks.clear();
    levelList.clear();
}

void LevelsManager::Init(LevelDesign& LD) {
    ClearPacks();
    const int levels = static_cast<int>(LD.sequences.size());
    // One more than the levels, for the tutorial. With 30 levels that is 31 entries, and (31 + 26)
    // / 27 rounds up to 2 packs.
    const int entries = levels + 1;
    const int packCount = (entries + NB_LEVEL_PER_PACK - 1) / NB_LEVEL_PER_PACK;
    for (int i = 0; i < packCount; ++i) {
        auto& pack = packs->AdoptChild(packTemplate("Pack" + std::to_string(i)));
        pack.SetLocalPosition({0, LEVEL_PACK_HEIGHT * static_cast<float>(i)});
        levelPacks.push_back(&pack);
        levelList.insert(levelList.end(), pack.levels.begin(), pack.levels.end());
    }

    // With packs of 27 the surplus is at most 26 (54 - 31 = 23 in the example), so it lies wholly
    // in the last pack, which keeps at least one entry. The search below depends on that.
    const int surplus = static_cast<int>(levelList.size()) - entries;
    if (surplus > 0) {
        LevelPackManager& last = *levelPacks.back();
        for (int s = 0; s < surplus; ++s) {
            LevelManager* entry = levelList.back();
            const auto at = std::find(last.levels.begin(), last.levels.end(), entry);
            const auto index = static_cast<std::size_t>(at - last.levels.begin());
            // The trail goes with its entry, so that both vectors keep matching indices.
            if (index < last.trails.size()) {
                last.trails[index]->Destroy();
                last.trails.erase(last.trails.begin() + static_cast<std::ptrdiff_t>(index));
            }
            last.levels.erase(at);
            entry->Destroy();
            levelList.pop_back();
        }
        Widget& root = *last.RootWidget;
        // The height is read before it is changed. For 23 surplus entries it drops by 23 * 280 =
        // 6440, from 7566 to 1126, and the scrolled content ends shortly above the last entry.
        root.SetHeight(root.Height() -
                       static_cast<float>(surplus) * std::floor(root.Height() / NB_LEVEL_PER_PACK));
    }
    if (!levelPacks.empty()) {
        // The tutorial's entry starts the path: nothing leads up to it.
        if (!levelPacks.front()->trails.empty()) {
            levelPacks.front()->trails.front()->SetActive(false);
        }
        packs->SetHeight(LEVEL_PACK_HEIGHT * static_cast<float>(levelPacks.size() - 1) +
                         levelPacks.back()->RootWidget->Height());
    }

    // Sorts the caller's own content, since UpdateLevels later finds levels by the same positions.
    // Levels with equal numbers keep their order.
    std::stable_sort(
        LD.sequences.begin(), LD.sequences.end(),
        [](const Sequence& a, const Sequence& b) { return a.numSequence < b.numSequence; });

    const int count = static_cast<int>(levelList.size());
    for (int k = 0; k < count; ++k) {
        LevelManager& entry = *levelList[static_cast<std::size_t>(k)];
        // Depths fall from count at the tutorial to 1 at the top of the path; count is passed as
        // well so that labels can clear the highest ring.
        entry.SetDepth(count - k, count);
        if (k == 0) {
            entry.SetTuto();
        } else {
            entry.SetSequence(LD.sequences[static_cast<std::size_t>(k - 1)]);
        }
        entry.UpdateLabelData(LabelLayoutFor(static_cast<std::size_t>(k)));
    }
    if (LevelGradientAnimationHandler::instance != nullptr) {
        LevelGradientAnimationHandler::instance->Initalize(levels);
    }
}

// Binds by position, so LevelsLoader::LD must hold the levels in the order Init left them. An
// entry beyond the end of the content keeps what it shows.
void LevelsManager::UpdateLevels() {
    const LevelDesign* content = LevelsLoader::LD;
    for (std::size_t k = 0; k < levelList.size(); ++k) {
        if (k == 0) {
            levelList[k]->SetTuto();
        } else if (content != nullptr && k - 1 < content->sequences.size()) {
            levelList[k]->SetSequence(content->sequences[k - 1]);
        }
    }
}

} // namespace tavik
