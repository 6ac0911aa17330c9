# The portable Windows program, unpacked from its zip, in a Wine prefix of its own on a virtual
# display: what scripts/windows-check and scripts/windows-screenshot share. Sourced with $root
# (the checkout) and $zip set; gives $work (a folder removed at the end), $exe, the functions
# below and, once start_display has run, $DISPLAY.

work=$(mktemp -d /tmp/pigmara-windows.XXXXXX)
xvfb=
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
step() { echo "$(basename "$0"): $*"; }
fail() {
    echo "$(basename "$0"): FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        local shot=$root/build-windows/$(basename "$0")-failure.png
        mkdir -p "$(dirname "$shot")"
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null &&
            echo "$(basename "$0"): the screen then: $shot" >&2
    fi
    exit 1
}
windows_path() { echo "Z:${1//\//\\}"; }

[ -f "$zip" ] || fail "no zip at $zip (bash scripts/windows makes it)"
# The virtual display, the keyboard, the clipboard and pictures of the screen.
bash "$root/scripts/setup" xdotool xclip x11-apps netpbm unzip >/dev/null
unzip -q "$zip" -d "$work/unpacked"
exe=$(find "$work/unpacked" -maxdepth 2 -name pigmara.exe | head -1)
[ -n "$exe" ] || fail "no pigmara.exe in $zip"

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A Japanese user's Windows.
export LANG=ja_JP.UTF-8

# Xvfb on a display no one uses, and the prefix made on it.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$work/display")
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
}

# pigmara.exe with these arguments in a Wine desktop of its own (Wine draws the window's frame
# and moves the keyboard's focus to a dialog as Windows does), in the background.
start_window() {
    (cd "$work" && wine explorer /desktop=pigmara,1280x960 "$exe" "$@" >"$work/window.log" 2>&1) &
}
window_named() { xdotool search --name "$1" 2>/dev/null | head -1; }
wait_window() {
    for _ in $(seq 300); do
        [ -n "$(window_named "$1")" ] && return 0
        sleep 0.1
    done
    fail "no window named '$1' (after: $2)"
}
keys() {
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.2
    done
}
