#!/usr/bin/env bash
# The installed game in a real window on a virtual display, and what it says when it cannot start.
# The display keeps its screen in a file of QUORVANE_DISPLAY, where it can be read back.
if [[ -z ${QUORVANE_DISPLAY:-} ]]; then
    export QUORVANE_DISPLAY && QUORVANE_DISPLAY=$(mktemp -d)
    status=0
    xvfb-run -a -s "-screen 0 1600x1000x24 -fbdir $QUORVANE_DISPLAY" "$0" "$@" || status=$?
    rm -rf "$QUORVANE_DISPLAY"
    exit $status
fi
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
game=$scratch/installed/bin/quorvane
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # The graphics driver keeps memory to the end.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

expect_exit 1 "There is no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$game"
expect_exit 1 "Cannot save in" env XDG_DATA_HOME=/dev/null "$game"

# With neither variable the save goes to the account's home folder, never to the working directory.
mkdir "$scratch/working"
(cd "$scratch/working" && expect_exit 1 "There is no display" env -u HOME -u XDG_DATA_HOME -u DISPLAY "$game")
[[ -z $(ls -A "$scratch/working") ]] || fail "the save went to the working directory: $(ls -A "$scratch/working")"

options=(--data "$XDG_DATA_HOME/quorvane")
play fresh

# At half size, with bars above and below, so that the click has to be mapped. The window is looked for anew each
# time, because SDL may replace it while it starts.
click_sound_switch() {
    xdotool search --onlyvisible --name '^Quorvane$' windowsize 667 584 sleep 0.3 mousemove --window %1 131 118 click 1
}
sound_is_off() {
    grep -q '"kUserMusicOff" value="Yes"' "$XDG_DATA_HOME/quorvane/settings.xml"
}

"$game" &
for _ in {1..60}; do
    click_sound_switch || true
    sleep 1
    ! sound_is_off || break
done
sound_is_off || fail "no click reached the sound switch"
# A second game on the same save stops at once, and so does a driver. (Without a display, which would also show it.)
expect_exit 1 "The game is already running on the save in $XDG_DATA_HOME/quorvane" env -u DISPLAY "$game"
expect_exit 1 "already running" "$driver" --data "$XDG_DATA_HOME/quorvane" - </dev/null
xdotool key Escape
wait $! || fail "the game did not quit cleanly"

# A game that cannot have the save says why in a window of its own, since a desktop may have no program that shows a
# message box. refused NAME KEYS...: waits for the panel, takes the strip of the screen with its reason, and answers.
lock=$XDG_DATA_HOME/quorvane/quorvane.lock
runner=()
refused() {
    local name=$1
    "${runner[@]}" "$game" 2>"$scratch/$1.log" &
    local window X Y WIDTH HEIGHT SCREEN
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1 || true)
    [[ $window ]] || fail "$1: no window says why the game cannot start: $(cat "$scratch/$1.log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 2 # The panel unfolds.
    "$build/test-bin/screen-shot" "$QUORVANE_DISPLAY/Xvfb_screen0" "$X" $((Y + HEIGHT * 360 / 768)) "$WIDTH" \
        $((HEIGHT * 80 / 768)) "$scratch/$1.png"
    shift
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 474 / 768)) "$@"
    local status=0
    wait $! || status=$?
    ((status == 1)) || fail "a refused game ended with $status: $(cat "$scratch/$name.log")"
}
exec 9>"$lock"
flock -n 9
refused taken click 1 # The ok button.
exec 9>&-
grep -q "The game is already running on the save in $XDG_DATA_HOME/quorvane." "$scratch/taken.log" ||
    fail "the second game did not say why: $(cat "$scratch/taken.log")"
rm "$lock" && mkdir "$lock"
refused unusable key Escape
rmdir "$lock"
grep -q "cannot be kept from a second game" "$scratch/unusable.log" ||
    fail "a lock that cannot be held was not told: $(cat "$scratch/unusable.log")"
! cmp -s "$scratch/taken.png" "$scratch/unusable.png" || fail "the panel does not show the reason"

# So is a save that cannot be read now, as a player's game finds one left by a game run as another user; such a start
# fails too, whether its ok or the Escape key ends it, so that a launcher can tell it from a quit.
database=$XDG_DATA_HOME/quorvane/db.db
chmod 000 "$database"
((EUID != 0)) || runner=(setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-all)
refused unreadable click 1
refused unreadable_escaped key Escape
runner=()
chmod 644 "$database"
! cmp -s "$scratch/taken.png" "$scratch/unreadable.png" || fail "the panel does not say that the save cannot be read"

# A window that another program destroys ends the game, whatever the game was doing.
for _ in 1 2 3; do
    "$game" 2>"$scratch/destroyed.log" &
    sleep 1
    xdotool search --sync --onlyvisible --name '^Quorvane$' windowclose
    for _ in {1..20}; do
        kill -0 $! 2>/dev/null || break
        sleep 0.5
    done
    ! kill -0 $! 2>/dev/null || fail "the game stayed without its window"
    wait $! || fail "the game ended with an error when its window was destroyed: $(cat "$scratch/destroyed.log")"
done

# With nearly none of the assets as with none at all.
find "$scratch/installed/share/quorvane" -not -type d -not -name GreenFont.fnt -delete
expect_exit 1 "The assets are not in" timeout 30 "$game"
rm -r "$scratch/installed/share"
expect_exit 1 "The assets are not in" "$game"
