#pragma once

#include "home/RingContentData.h"
#include "platform/engine/Widget.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavik {

struct LevelDesign;
class LevelManager;
class LevelPackManager;
class ScrollView;

// The map of levels: one entry per level in packs of 27 stacked from the bottom, the tutorial's
// entry first, in a scroll view the player drags.
class LevelsManager : public Widget {
public:
    using RingContentData = tavik::RingContentData;

    static constexpr int NB_LEVEL_PER_PACK = 27;
    static constexpr float LEVEL_PACK_HEIGHT = 7566;

    static inline LevelsManager* instance = nullptr;

    explicit LevelsManager(std::string name = "LevelsManager");
    ~LevelsManager() override;

    // What each pack is made from.
    std::function<std::unique_ptr<LevelPackManager>(std::string name)> packTemplate;
    std::vector<LevelPackManager*> levelPacks;
    // Every entry: 0 is the tutorial's, k shows the k-th level in level order.
    std::vector<LevelManager*> levelList;
    ScrollView* LevelScrollList = nullptr;
    // Label layouts: the tutorial's entry, then numbers of one, two and three digits.
    std::array<RingContentData, 4> ringContentDatas{};

    // Builds the map for that content, whose levels it sorts by number. Any earlier map goes.
    void Init(LevelDesign& LD);
    // Shows every entry again as the progression record has it.
    void UpdateLevels();

    // The scrolled widget holding the packs.
    Widget& Packs() { return *packs; }
    // The label layout of the entry at that position of the list.
    const RingContentData& LabelLayoutFor(std::size_t position) const;

protected:
    // The scroll view covers the whole map at once, not from the next layout on: the map is
    // scrolled to the player's progress as soon as it is built.
    void OnSizeChanged() override;

private:
    void ClearPacks();

    Widget* packs = nullptr;
};

} // namespace tavik
