#include "fighters/fighters.h"

namespace qv::art {

void addFighters(Catalogue&) {}

}  // namespace qv::art
