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
xdotool key Escape
wait $! || fail "the game did not quit cleanly"

rm -r "$scratch/installed/share"
expect_exit 1 "The assets are not in" "$game"
