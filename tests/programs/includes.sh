#!/usr/bin/env bash
# Includes point one way, and no screen includes another.
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/../../src"

# only FOLDER PATTERN: every include of the project's own in that folder begins with the pattern.
only() {
    ! grep -rn '#include "' "$1" | grep -vE "#include \"($2)/" || fail "$1 may include only $2"
}

only engine 'engine'
only data 'engine|data'
only common 'engine|data|common'
only battle 'engine|data|common|battle'
[[ ! -d team ]] || only team 'engine|data|common|team|battle/(fighter|waves|effects)'
shopt -s nullglob
for screen in screens/*/; do
    only "$screen" "engine|data|common|${screen%/}"
done
only app 'engine|data|common|battle|team|screens|app'
