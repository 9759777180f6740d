#include "world/world.h"

namespace qv::art {

void addWorld(Catalogue&) {}

}  // namespace qv::art
