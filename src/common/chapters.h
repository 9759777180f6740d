// The eight chapters of the story, as the map, the hero selection and the result screens know them.
#pragma once

#include <array>
#include <string_view>

namespace qv {

inline constexpr int kMapsPerChapter = 15;

struct Chapter {
    const char* saga;  // As stored in SagaName and "kUserLastSaga".
    const char* title;
    const char* picture;
};

inline constexpr std::array<Chapter, 8> kChapters{{
    {"Frieza", "Chapter I", "nen1.png"},
    {"Cell", "Chapter II", "nen4.png"},
    {"MajinBuu", "Chapter III", "nen5.png"},
    {"KidBuu", "Chapter IV", "nen3.png"},
    {"Broly", "Chapter V", "nen6.png"},
    {"FusionReborn", "Chapter VI", "nen2.png"},
    {"Thalmyr", "Chapter VII", "nen1.png"},
    {"SuperGod", "Chapter VIII", "nen4.png"},
}};
inline constexpr int kLastChapter = kChapters.size() - 1;

// Counted from 0. An unknown name is the first chapter.
constexpr int chapterOf(std::string_view saga) {
    for (int chapter = 0; chapter <= kLastChapter; ++chapter)
        if (saga == kChapters[chapter].saga) return chapter;
    return 0;
}

// The points for winning a story map: the further the hero is above it, the fewer.
constexpr int storyPoints(float heroOverAll, int mapOverAll) {
    const float gap = heroOverAll - static_cast<float>(mapOverAll);
    int points = 5;
    for (const float bound : {300, 500, 800, 1500, 3000})
        if (gap >= bound) --points;
    return points;
}

}  // namespace qv
