# What the scripts of this folder share.
set -euo pipefail

build=$1
driver=$build/bin/quorvane-playtest
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_exit STATUS TEXT COMMAND...: the command ends with that status, and prints that text.
expect_exit() {
    local wanted=$1 text=$2 status=0 output
    shift 2
    output=$("$@" 2>&1) || status=$?
    [[ $status == "$wanted" && $output == *"$text"* ]] || fail "wanted $wanted and '$text', got $status and: $output"
}

# play LINE...: runs those lines in the driver, with the options of the array `options`.
options=()
play() {
    printf '%s\n' "$@" | "$driver" "${options[@]}" -
}

# Makes $scratch/game a copy of the programs, with assets that can be removed one by one.
copy_game() {
    mkdir -p "$scratch/game/share"
    cp -r "$build/bin" "$scratch/game"
    cp -rs "$(realpath "$build/share/quorvane")" "$scratch/game/share/quorvane"
    driver=$scratch/game/bin/quorvane-playtest
}
