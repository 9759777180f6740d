// The story campaign: one chapter at a time, as a path of fifteen maps. The even nodes are named enemies, the last of
// them the chapter's boss; the odd ones are rematches.
#pragma once

#include <array>
#include <vector>

#include "common/chapters.h"
#include "common/guide_overlay.h"
#include "common/pager.h"
#include "screens/story/map_detail.h"

namespace qv {

class StoryMap : public Screen {
public:
    static Scene* createScene() { return sceneWith<StoryMap>(); }

    bool init() override;

private:
    // A rematch has only its button.
    struct MapNode {
        MenuItem* button = nullptr;
        Sprite* avatar = nullptr;
        Sprite* stars = nullptr;
    };

    void CreateMenu();
    void CreateText();
    void CreateMapDetail();

    // Showing a chapter.
    void SetMapSaga();
    void LoadMapBySaga();
    void SetDataMap();
    // The chapter's title and picture, and the glide of its nodes to their places.
    void layOutChapter(int shown);
    void MapFrieza() { layOutChapter(0); }
    void MapCell() { layOutChapter(1); }
    void MapMajinBuu() { layOutChapter(2); }
    void MapKidBuu() { layOutChapter(3); }
    void MapBroly() { layOutChapter(4); }
    void MapFusionReborn() { layOutChapter(5); }
    void MapThalmyr() { layOutChapter(6); }
    void MapSuperGod() { layOutChapter(7); }
    void EnableTap();
    void CheckSelectMapAdd();
    void TapLeftClick();
    void TapRightClick();
    void turnChapter(MenuItem* arrow, int by);

    // Choosing a map.
    void MapClick(int node);
    void ShowMapDetail(int node);
    void CloseDetailClick();
    void closeDetail();
    void enableClick(bool enabled);

    // The first-run guide.
    void SetTutorial();
    void pointAtFight();

    std::vector<DataMap> dataMaps;
    std::array<DataMap, kMapsPerChapter> sagaMaps;
    Pager chapters_;  // The chapter shown, and the arrows to the one before and the one after.
    float heroOverAll = 0;

    std::array<MapNode, kMapsPerChapter> nodes;
    Sprite* sagaBackground = nullptr;
    Sprite* chapterTitleBg = nullptr;
    Label* chapterLabel = nullptr;
    Sprite* selectAddMarker = nullptr;
    MenuItem* closeButton = nullptr;
    MapDetail* detail = nullptr;
    GuideOverlay* guide = nullptr;  // Null unless the guide is at its last step.
    ActionPtr arrival;              // What follows the nodes' glide.
};

}  // namespace qv
