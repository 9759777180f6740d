#!/usr/bin/env bash
# The build holds each folder to the folders that it may include (cmake/Layers.cmake, and the tests layers/…): it sees
# only their include roots. An include that climbs out of its own folder would go round that, so there is none.
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/../.."

! grep -rnE '#include "[^"]*\.\./' src tools/playtest || fail "an include climbs out of its folder"
