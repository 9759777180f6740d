/*
 * Takes the result picture from the chapter of the saved saga.
 */
#include "screens/results/victory_story.h"

#include "common/chapters.h"
#include "data/saved.h"

namespace qv {

std::string_view VictoryStory::LoadData() {
    return kChapters[chapterOf(saved::lastSaga.get())].picture;
}

}  // namespace qv
