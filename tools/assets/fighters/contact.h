// A contact sheet of the whole cast, to compare the fighters at a glance.
#pragma once

#include <string>

#include "core/output.h"

namespace qv::art::figure {

// Writes `name`: every fighter id in the order of the cast, with its idle frame, its avatar and its sheet's prefix.
void writeContactSheet(Output& output, const std::string& name);

}  // namespace qv::art::figure
