#include "interface/interface.h"

namespace qv::art {

void addInterface(Catalogue&) {}

}  // namespace qv::art
