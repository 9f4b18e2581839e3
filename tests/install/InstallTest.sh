#!/usr/bin/env bash
# Installs into a temporary prefix, checks that the files land where the
# desktop looks for them, validates the desktop entry and the metainfo, and
# starts the installed program offscreen through the menu entry's command
# in temporary homes.
#   InstallTest.sh CMAKE BUILD_DIR SHARE_DIR APP_ID "ICON SIZES"
set -euo pipefail
cmake_cmd=$1 build=$2 share=$3 id=$4 sizes=$5

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/ensure-packages.sh installs it)"
done

tmp=$(readlink -f "$(mktemp -d)")
running=()
cleanup() {
  for p in "${running[@]}"; do kill -- "-$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

prefix=$tmp/usr
"$cmake_cmd" --install "$build" --prefix "$prefix" >/dev/null

# The files, where the desktop expects them.
program=$prefix/libexec/dossivue/Dossivue
for f in bin/dossivue libexec/dossivue/Dossivue libexec/dossivue/dossivue-cmd; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in Notice.rtf Dossivue.html; do
  cmp -s "$share/$f" "$prefix/share/dossivue/$f" || fail "share/dossivue/$f is not the shipped $f"
done
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry warnings: $report"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "metainfo: $report"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry names another icon"
for size in $sizes; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "$png is $w x $h"
done

# Nothing of the test tools ships.
for f in Dossivue dossivue-cmd; do
  if readelf -d "$prefix/libexec/dossivue/$f" | grep NEEDED | grep -Eiq 'gtest|gmock|benchmark|Qt6Test'; then
    fail "$f links a test library"
  fi
done

# The menu entry's command is our launcher, found on the path.
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$(PATH="$prefix/bin:$PATH" command -v "$command")" = "$prefix/bin/dossivue" ] ||
  fail "Exec=$command is not the installed launcher"
program_file=$(readlink -f "$program")

# start HOME XDG_DATA_HOME UMASK: runs the menu command in the background,
# in a session of its own (an empty XDG_DATA_HOME leaves it unset), and
# waits until the launcher has become the program; sets pid.
start() {
  local vars=(HOME="$1" PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen)
  [ -n "$2" ] && vars+=(XDG_DATA_HOME="$2")
  (umask "$3" && exec setsid env -u XDG_DATA_HOME "${vars[@]}" "$command") >"$tmp/log" 2>&1 &
  pid=$!
  running+=("$pid")
  for _ in $(seq 150); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program_file" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the launcher ended: $(cat "$tmp/log")"
    sleep 0.1
  done
  fail "the program did not start: $(cat "$tmp/log")"
}
stop() {
  kill -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# label | HOME | XDG_DATA_HOME | umask | start folder expected
cases=(
  "home only|$tmp/h1|-|022|$tmp/h1/.local/share/dossivue"
  "data home set|$tmp/h2|$tmp/data2|022|$tmp/data2/dossivue"
  "relative data home ignored|$tmp/h3|relative/data|022|$tmp/h3/.local/share/dossivue"
  "quotes and \$() in the home|$tmp/h 4 'q' \"dq\" \$(touch $tmp/evaluated) ;*|-|077|$tmp/h 4 'q' \"dq\" \$(touch $tmp/evaluated) ;*/.local/share/dossivue"
)
for row in "${cases[@]}"; do
  IFS='|' read -r label home data mask expected <<<"$row"
  [ "$data" = - ] && data=
  mkdir -p "$home"
  start "$home" "$data" "$mask"
  [ "$(readlink "/proc/$pid/cwd")" = "$expected" ] || fail "$label: runs in $(readlink "/proc/$pid/cwd")"
  if [ "$label" = "home only" ]; then
    # The window comes up and stays until it is closed.
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$tmp/log")"
  fi
  stop
  for f in Notice.rtf Dossivue.html; do
    cmp -s "$share/$f" "$expected/$f" || fail "$label: $f not copied into the start folder"
    mode=$(stat -c %a "$expected/$f")
    [ "$mode" = "$(printf %o $((0666 & ~8#$mask)))" ] || fail "$label: $f has mode $mode under umask $mask"
  done
done
[ ! -e "$tmp/evaluated" ] || fail "the launcher evaluated text from the home path"

# The user's own files are never replaced, not even through a dangling link.
home=$tmp/own
folder=$home/.local/share/dossivue
mkdir -p "$folder"
echo "my notes" >"$folder/Notice.rtf"
ln -s "$tmp/elsewhere.html" "$folder/Dossivue.html"
start "$home" "" 022
stop
[ "$(cat "$folder/Notice.rtf")" = "my notes" ] || fail "the user's Notice.rtf was replaced"
[ -L "$folder/Dossivue.html" ] && [ ! -e "$tmp/elsewhere.html" ] || fail "the launcher wrote through the user's link"

# The program takes no command line, nor does its launcher.
home=$tmp/args
mkdir -p "$home"
if HOME="$home" "$prefix/bin/dossivue" extra >/dev/null 2>&1; then fail "the launcher accepted an argument"; fi
[ ! -e "$home/.local" ] || fail "the launcher made a start folder before refusing its argument"

echo "installed and started from $prefix"
