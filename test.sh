#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound device.
#   ./test.sh [release|sanitize] [options for ctest, such as -R play/shop]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi

scripts/install-packages.sh --tests
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
