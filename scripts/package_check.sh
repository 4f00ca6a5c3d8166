#!/usr/bin/env bash
# CI: builds the Debian package, checks it with lintian (no errors allowed),
# desktop-file-validate and appstreamcli, installs it with apt, starts the
# installed game under Xvfb (directly and through the menu's launcher) until
# the program info shows, removes it again and checks that its files are
# gone. Needs root or sudo for apt.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/display.sh
source scripts/lib/report.sh
report_as package
bash scripts/package.sh
speak_german
version=$(program_version build-pkg/shell/quadrilla)
deb=quadrilla_${version}_$(dpkg --print-architecture).deb
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb holds version $(dpkg-deb -f "$deb" Version)"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

work=$(mktemp -d)
at_exit 'rm -rf "$work"'

step "$deb, $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb" | sed -n 's/^ \(Depends\|Recommends\|Installed-Size\):/package:   \1:/p'

# --- lintian: every tag shown, errors fail -----------------------------
step "lintian"
lintian_rc=0
lintian --display-info --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_rc=$?
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/  /' || echo "  (no tags)"
[ "$lintian_rc" = 0 ] || fail "lintian reports errors"

# --- the metadata, as installed by the package ---------------------------
dpkg-deb -x "$deb" "$work/tree"
desktop=$work/tree/usr/share/applications/io.github.quadrilla.Quadrilla.desktop
metainfo=$work/tree/usr/share/metainfo/io.github.quadrilla.Quadrilla.metainfo.xml
step "desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop file"
# No network here: the screenshot addresses are not fetched.
step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo" || fail "AppStream data"
appstreamcli validate-tree --no-net "$work/tree" || fail "AppStream data and desktop file together"

# --- install --------------------------------------------------------------
if dpkg-query -W -f='${Status}' quadrilla 2>/dev/null | grep -q "install ok installed"; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq quadrilla >/dev/null
fi
step "apt-get install ./$deb"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "./$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install"; }
files=$(dpkg -L quadrilla | while read -r f; do [ -d "$f" ] || echo "$f"; done)
echo "$files" | sed 's/^/  /'
[ -x /usr/games/quadrilla ] && [ -x /usr/games/quadrilla-launcher ] || fail "the program is not in /usr/games"
[ "$(man -w quadrilla)" = /usr/share/man/man6/quadrilla.6.gz ] || fail "no manual page quadrilla(6)"
[ "$(man -L de -w quadrilla)" = /usr/share/man/de/man6/quadrilla.6.gz ] || fail "no German manual page quadrilla(6)"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= /usr/games/quadrilla --version 2>/dev/null)
[ "$got" = "Quadrilla $version" ] || fail "--version printed '$got'"

# --- start the installed game under Xvfb -----------------------------------
start_xvfb 1024x768x24 "$work/xvfb.log" || fail "Xvfb did not start"

# Starts a command in the background in a folder, waits for the program
# info, then ends the program.
start_until_program_info() {  # what folder command...
  local what=$1 folder=$2
  shift 2
  (cd "$folder" && exec env SDL_AUDIODRIVER=dummy "$@" >"$work/program.log" 2>&1) &
  local app_pid=$!
  track "$app_pid"
  wait_window Programminfo >/dev/null || {
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "$what ended at start"; }
    fail "$what: no program info dialog"
  }
  step "$what: the program info appears"
  stop_process "$app_pid"
}

mkdir -p "$work/terminal" "$work/home"
start_until_program_info "/usr/games/quadrilla" "$work/terminal" /usr/games/quadrilla
[ -f "$work/terminal/Highscore.qdl" ] || fail "started from a terminal, no Highscore.qdl in the working directory"

# The menu entry's command, with a home folder that has no data folder yet.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/io.github.quadrilla.Quadrilla.desktop)
[ "$exec_line" = quadrilla-launcher ] || fail "the menu entry runs '$exec_line'"
start_until_program_info "the menu's launcher" "$work/home" \
  env -u XDG_DATA_HOME HOME="$work/home" PATH=/usr/games:/usr/bin:/bin quadrilla-launcher
[ -f "$work/home/.local/share/quadrilla/Highscore.qdl" ] ||
  fail "started from the menu, no Highscore.qdl in ~/.local/share/quadrilla"
[ ! -e "$work/home/Highscore.qdl" ] || fail "started from the menu, Highscore.qdl in the home folder"

# --- remove -----------------------------------------------------------------
step "apt-get remove quadrilla"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq quadrilla >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get remove"; }
left=$(echo "$files" | while read -r f; do [ -e "$f" ] || [ -L "$f" ] && echo "$f"; done || true)
[ -z "$left" ] || fail "files left after removal: $left"
dpkg-query -W -f='${Status}' quadrilla 2>/dev/null | grep -q "installed" &&
  fail "dpkg still lists quadrilla: $(dpkg-query -W -f='${Status}' quadrilla)"
step "removed, no file left"
step "1 passed, 0 failed"
