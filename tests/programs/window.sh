#!/usr/bin/env bash
# The installed game in a real window on a virtual display, and what it says when it cannot start.
[[ ${QUORVANE_DISPLAY:-} ]] || QUORVANE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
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
