// The progress of the modes in "db.db": the maps' best stars, the maps that open, the heroes' wins and losses and the
// team's shards. Each operation first checks that the rows it needs are there; it stores all that it says and returns
// true, or returns false having stored nothing. Inside a transact() a false undoes the whole change.
#pragma once

#include <string_view>

namespace qv::progress {

// One more win, or one more loss, for the hero of that name.
[[nodiscard]] bool countFight(std::string_view hero, bool won);

// Keeps `stars` as the story map's best when they are more, and opens the map after it in ID order. Reaching the
// first chapter's boss, the map named "Frieza", also opens every hero's first form.
[[nodiscard]] bool winStoryMap(int mapId, int stars);
// The same for a team map.
[[nodiscard]] bool winTeamMap(int mapId, int stars);

// One more shard of that name, "Shard1" to "Shard4".
[[nodiscard]] bool addShard(std::string_view shard);

// A new arena run, in one step: the ladder is emptied, and only once that is durable are new opponents asked for
// (kUserNewEnemy). True where both are stored. False where the ladder cannot be emptied, which keeps the run as it is
// stored: this asks for no opponent beside the old ones, though the end of the run may have; and where its emptying
// may not outlast a power cut, or the ask cannot be written, which leaves an empty ladder that asks for none unless the
// end of the run has asked already, as a kill between the two does, and which the arena takes for a run that is over.
// Refused, as a change of both files is, inside an open change or settings batch.
[[nodiscard]] bool restartArena();

}  // namespace qv::progress
