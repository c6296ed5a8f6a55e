#!/usr/bin/env bash
# Builds the Debian package (Release), installs it with apt-get, tries the
# installed program on the test X server and audio server as a desktop user
# would, and removes the package again.
#
#   scripts/package-check.sh [--build DIR] [--screenshots DIR]
#
# It installs into the system, so it is not part of the test suite: it needs
# root (apt-get) on Debian, and it refuses to run where the package is already
# installed (removing it at the end would take away the user's copy).
#
# What it checks of the installed copy:
#  - the package holds the program, its desktop entry, its AppStream data, the
#    icon in every hicolor size, the sounds and the copyright notice, and its
#    dependencies were found in the libraries the program links;
#  - the desktop entry's Exec and Icon resolve, and both files validate;
#  - started by an ordinary user through the desktop entry's Exec line (as a
#    menu starts it), with a fresh home: its window appears, the first-start
#    info dialog comes, and once it is closed data.pac is written in the user's
#    data folder ($XDG_DATA_HOME/wiebolds-halloween), not in /usr/bin;
#  - started by the superuser from the path: the door of the calendar creaks on
#    the audio server, so the sounds are found in /usr/share, and data.pac
#    still goes to the user's data folder, although /usr/bin is writable;
#  - started by an ordinary user on a Wayland session without X (the test
#    compositor), Qt takes its Wayland plugin and the compositor knows the
#    window by the desktop entry's name;
#  - after apt-get remove nothing of it is left.
set -uo pipefail  # no -e: the end-to-end helpers expect failing searches; every step checks its own

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build-package
shots=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build_dir=$(realpath -m "$2"); shift 2 ;;
    --screenshots) shots=$(realpath -m "$2"); shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--screenshots DIR]" >&2; exit 2 ;;
  esac
done

package=wiebolds-halloween
cannot_run() {
  echo "package-check: cannot run here: $1" >&2
  echo "package-check: it installs the Debian package into this system with apt-get and removes it" >&2
  echo "package-check: afterwards, so it runs only as root on Debian; the test suite does not need it." >&2
  exit 77
}
[ -r /etc/debian_version ] && command -v apt-get >/dev/null && command -v dpkg-query >/dev/null ||
  cannot_run "this is not a Debian system (no /etc/debian_version, apt-get or dpkg)"
[ "$(id -u)" -eq 0 ] || cannot_run "it is not running as root (try: sudo $0)"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
  cannot_run "$package is already installed, and the check would remove it at the end"
fi
for tool in cmake ninja cpack dpkg-shlibdeps Xvfb openbox xdotool wmctrl import parec setpriv; do
  command -v "$tool" >/dev/null || cannot_run "$tool is missing (scripts/setup.sh installs what builds and tests need)"
done

fail() { echo "FAIL: $*"; exit 1; }
pass() { echo "ok: $*"; }

# --- Build the package -------------------------------------------------------
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "== Building the package in $build_dir"
build_log=$(mktemp)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWH_TESTS=OFF \
  "${launcher[@]}" >"$build_log" 2>&1 || { cat "$build_log"; fail "cmake could not configure"; }
cmake --build "$build_dir" -j2 >"$build_log" 2>&1 || { tail -40 "$build_log"; fail "the build failed"; }
rm -f "$build_dir"/"$package"_*.deb
(cd "$build_dir" && cpack -G DEB) >"$build_log" 2>&1 || { cat "$build_log"; fail "cpack failed"; }
rm -f "$build_log"
deb=$(ls "$build_dir"/"$package"_*.deb)
[ "$(basename "$deb")" = "${package}_1.0.0_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"
pass "built $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for size in 16 24 32 48 64 128 256; do
  expected_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/$package.png")
done
expected_files+=(/usr/bin/$package /usr/share/applications/$package.desktop
                 /usr/share/metainfo/org.example.wiebolds_halloween.metainfo.xml
                 /usr/share/doc/$package/copyright /usr/share/doc/$package/changelog.gz
                 /usr/share/$package/sounds/shoot1.wav /usr/share/$package/sounds/Creak.wav
                 /usr/share/$package/sounds/gewitter.wav /usr/share/man/man6/$package.6.gz)
for file in "${expected_files[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
pass "the package holds the program, desktop entry, metainfo, copyright, sounds and ${#expected_files[@]} files in all"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
for library in libqt6widgets6 libgif7 libsdl2-mixer; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: the libraries were not looked up"
done
pass "the dependencies came from the libraries the program links"
for plugins in qt6-qpa-plugins qt6-wayland; do
  grep -qE "(^|, )$plugins(,|$| )" <<<"$depends" || fail "Depends lacks $plugins: Qt's platform plugins come with the package"
done
pass "Depends brings Qt's platform plugins for X and for Wayland"

# --- Install -----------------------------------------------------------------
before=$(mktemp)
dpkg-query -W -f='${Package}\n' | sort >"$before"
installed=no
servers=no
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  local status=$?
  [ -n "${program_pid:-}" ] && kill -KILL "$program_pid" 2>/dev/null
  [ "$servers" = yes ] && stop_test_servers
  if [ "$installed" = yes ]; then
    echo "== Removing the package (the check was interrupted)"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$package" >/dev/null || true
  fi
  rm -rf "$work" "$before"
  exit $status
}
trap cleanup EXIT

echo "== Installing with apt-get install ./$(basename "$deb")"
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(basename "$deb")" >"$work/apt.log" 2>&1) ||
  { cat "$work/apt.log"; fail "apt-get install failed"; }
installed=yes
pulled_in=$(comm -13 "$before" <(dpkg-query -W -f='${Package}\n' | sort) | grep -vx "$package" || true)
pass "installed${pulled_in:+, pulling in: $(echo $pulled_in)}"
files=$(dpkg -L "$package")

[ "$(command -v $package)" = /usr/bin/$package ] || fail "$package is not on the path"
entry=/usr/share/applications/$package.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
command -v "${exec_line%% *}" >/dev/null || fail "the desktop entry's Exec '$exec_line' does not resolve"
for size in 16 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png" ] ||
    fail "the desktop entry's Icon '$icon_name' has no ${size}x${size} picture"
done
pass "the desktop entry's Exec ($exec_line) and Icon ($icon_name) resolve"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  pass "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/*wiebolds_halloween.metainfo.xml >"$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "appstreamcli validate"; }
  pass "appstreamcli validate --no-net"
fi

# --- Run the installed program ------------------------------------------------
source "$source_dir/scripts/test-servers.sh"
source "$source_dir/tests/endtoend/real-program-lib.sh"
start_test_servers >/dev/null
servers=yes
export WH_TEST_DISPLAY
use_test_display >/dev/null

shot() {  # name: a picture of the whole test screen
  import -window root "$work/$1.png"
  if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work/$1.png" "$shots/$1.png"; fi
}
end_by_close_request() {  # log: closes the window, expects exit status 0
  wmctrl -i -c "$window"
  wait_for_program_end "$program_pid" "the close request"
  program_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status (log: $(cat "$1"))"
}
wait_for_file() {
  for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}
stray_in_bin() { ls /usr/bin/data.pac /usr/bin/.write-probe-* 2>/dev/null || true; }

# An ordinary user, starting it from the menu: the desktop entry's Exec line,
# in a fresh home of its own.
echo "== An ordinary user starts it through the desktop entry"
user_home=$work/user
mkdir -p "$user_home/runtime" || fail "cannot make a home in $work"
chmod 700 "$user_home/runtime"
chown -R nobody:nogroup "$user_home"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$user_home" \
  XDG_DATA_HOME="$user_home/.local/share" XDG_RUNTIME_DIR="$user_home/runtime" LANG=C.UTF-8 \
  $exec_line >"$work/user.log" 2>&1 &
program_pid=$!
wait_for_program_window "$program_pid" "$work/user.log"
pass "its window appeared"
user_file=$user_home/.local/share/$package/data.pac
sleep 2
shot first-start-info
[ -e "$user_file" ] && fail "data.pac was written before the info dialog closed"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key Return
wait_for_file "$user_file" || { cat "$work/user.log"; fail "no data.pac in the user's data folder after the info dialog"; }
grep -q "info=1" "$user_file" || fail "the user's data.pac lacks info=1: $(cat "$user_file")"
[ "$(stat -c %U "$user_file")" = nobody ] || fail "the user's data.pac belongs to $(stat -c %U "$user_file")"
pass "data.pac written in the user's data folder: ${user_file#"$work"/}"
sleep 1
shot start-screen
end_by_close_request "$work/user.log"
pass "closed on request, exit status 0"

# The superuser, from the path, with sound: the calendar's door creaks.
echo "== The superuser starts it from the path and opens the calendar's door"
root_data=$work/root-data
mkdir -p "$root_data/$package" || fail "cannot make a data folder in $work"
printf '[settings]\r\ninfo=1\r\n' >"$root_data/$package/data.pac"
XDG_DATA_HOME=$root_data \
  $package --today 2004-10-20 >"$work/root.log" 2>&1 &
program_pid=$!
wait_for_program_window "$program_pid" "$work/root.log"
wait_for_full_screen
read -r width height < <(xdotool getdisplaygeometry)
screen_point() {  # display x y -> screen x y, the 800 x 600 display scaled to fit, centred
  awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
    s = (w - 4) / 800; if ((h - 4) / 600 < s) s = (h - 4) / 600
    printf "%d %d", (w - 800 * s) / 2 + (x + 0.5) * s, (h - 600 * s) / 2 + (y + 0.5) * s }'
}
click() { read -r x y < <(screen_point "$1" "$2"); xdotool mousemove "$x" "$y" click 1; }
sleep 2
click 151 155  # the Kalender button
sleep 1.5
parec --raw --format=s16le --rate=44100 --channels=2 -d wh_null.monitor >"$work/creak.raw" &
recorder=$!
sleep 0.5
click 749 354  # today's door
sleep 2.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
shot calendar-door-open
peak=$(od -An -v -td2 -w2 "$work/creak.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v } END { print p + 0 }')
[ "$peak" -gt 1000 ] || fail "no creak on the audio server (peak $peak of 32767; log: $(cat "$work/root.log"))"
pass "the door creaked (peak $peak of 32767): the sounds are found in /usr/share/$package/sounds"
xdotool key Escape  # back to the start screen: a close request would only close the calendar
sleep 1.5
end_by_close_request "$work/root.log"
[ -z "$(stray_in_bin)" ] || fail "the program wrote into /usr/bin: $(stray_in_bin)"
grep -q "info=1" "$root_data/$package/data.pac" || fail "the superuser's data.pac lost its content"
pass "exit status 0; data.pac stayed in the user's data folder, nothing was written to /usr/bin"

# An ordinary user on a Wayland session without X: Qt takes its Wayland plugin.
echo "== An ordinary user starts it on a Wayland session without X"
if [ -z "${WH_WAYLAND_RUNTIME:-}" ]; then
  echo "note: no test Wayland compositor (weston), the Wayland session is not tried"
else
  source "$source_dir/tests/endtoend/wayland-lib.sh"
  wayland_home=$work/wayland-user
  mkdir -p "$wayland_home" && chown nobody:nogroup "$wayland_home"
  # The compositor's socket lies in its runtime folder, which the user may enter.
  chmod 755 "$(dirname "$WH_WAYLAND_RUNTIME")" "$WH_WAYLAND_RUNTIME" &&
    chmod 777 "$WH_WAYLAND_RUNTIME/$WH_WAYLAND_DISPLAY"
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$wayland_home" XDG_SESSION_TYPE=wayland \
    XDG_RUNTIME_DIR="$WH_WAYLAND_RUNTIME" WAYLAND_DISPLAY="$WH_WAYLAND_DISPLAY" \
    XDG_DATA_HOME="$wayland_home/.local/share" LANG=C.UTF-8 \
    $exec_line >"$work/wayland.log" 2>&1 &
  program_pid=$!
  (
    use_test_wayland >/dev/null
    fail() { echo "FAIL: on Wayland: $*"; cat "$work/wayland.log"; exit 1; }
    wait_for_area "0 0 $output_width $output_height" "full screen on the Wayland output"
    weston-debug scene-graph 2>/dev/null | grep -q "top-level window 'Wiebold's Halloween' of $package," ||
      fail "the compositor does not know the window as $package"
  ) || exit 1
  grep -q "qt.qpa.plugin" "$work/wayland.log" && fail "Qt missed a platform plugin: $(cat "$work/wayland.log")"
  kill -TERM "$program_pid"
  wait_for_program_end "$program_pid" "SIGTERM"
  program_pid=""
  [ "$status" -eq 0 ] || fail "on Wayland: exit status $status (log: $(cat "$work/wayland.log"))"
  pass "natively on Wayland, full screen, known by its desktop entry's name; exit status 0"
fi

stop_test_servers
servers=no

# --- Remove ------------------------------------------------------------------
echo "== Removing with apt-get remove -y $package"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get remove failed"; }
installed=no
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" && fail "still installed"
left=""
while read -r path; do
  [ -f "$path" ] && left+=" $path"
done <<<"$files"
[ -z "$left" ] || fail "files left after the removal:$left"
for folder in /usr/share/$package /usr/share/doc/$package; do
  [ -e "$folder" ] && fail "$folder is left after the removal"
done
pass "removed; none of its $(grep -c . <<<"$files") paths is left"
if [ -n "$pulled_in" ]; then
  echo "note: the install pulled in$(printf ' %s' $pulled_in); apt-get marked them as automatically"
  echo "      installed, so 'apt-get autoremove' takes them away again."
fi
echo "PASS: the package builds, installs, runs from the menu and the path, and removes cleanly"
