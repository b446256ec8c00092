#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a player's machine gets it. One check per call:
#   package_test.sh build BUILD_DIR DEB    the package target builds and makes DEB
#   package_test.sh contents DEB VERSION   dpkg-deb -x holds the program, the entry, the metainfo, the icons,
#                                          the README, the guide that About and the manual page point to and the
#                                          licence; DEB is VERSION
#   package_test.sh validators DEB         desktop-file-validate and appstreamcli pass on what it installs
#   package_test.sh lintian DEB            lintian reports no error and no warning
#   package_test.sh starts DEB SHOT_DIR LAYOUT
#                                          the extracted program, started by the entry's Exec command, shows
#                                          its window and loads a file (needs X: run it under xvfb-run);
#                                          leaves a picture of the loaded window in SHOT_DIR. LAYOUT is the
#                                          state file's layout as the build writes it (file_layout.sh)
# The application id and the editor's title come from the test's environment (tests/CMakeLists.txt), and so do
# the folders that the package installs into, which are those of the configured install
# (tests/package/CMakeLists.txt).
# shellcheck disable=SC2154 # kMoney and the layout's other names come from file_layout.sh
set -euo pipefail

app_id=${VEXLORN_APP_ID:?set by the test}
# As xdotool matches window names: a regular expression.
title=$(sed 's/[][\\.*^$()+?{}|]/\\&/g' <<<"${VEXLORN_EDITOR_TITLE:?set by the test}")
icon_sizes=(16 24 32 48 64 128 256)
bindir=${VEXLORN_BINDIR:?set by the test}
datadir=${VEXLORN_DATADIR:?set by the test}
mandir=${VEXLORN_MANDIR:?set by the test}
docdir=${VEXLORN_DOCDIR:?set by the test}

# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

# What a check leaves behind: the extracted package, the window manager and the program.
root="" wm="" program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$root" ] || rm -rf "$root"
}
trap cleanup EXIT

extract() {
  local deb=$1
  [ -f "$deb" ] || fail "no package at $deb: run the package.builds test first"
  root=$(mktemp -d)
  dpkg-deb -x "$deb" "$root"
}

check_build() {
  local build=$1 deb=$2
  rm -f "$deb"
  cmake --build "$build" --target package
  [ -s "$deb" ] || fail "the package target made no $deb"
  echo "package builds: $(basename "$deb")"
}

check_contents() {
  local deb=$1 version=$2
  extract "$deb"
  local icons="$datadir/icons/hicolor" metainfo="$datadir/metainfo/$app_id.metainfo.xml"
  local manual="$mandir/man1/vexlorn.1.gz"
  local expected=(
    "$bindir/vexlorn"
    "$datadir/applications/$app_id.desktop"
    "$metainfo"
    "$icons/scalable/apps/$app_id.svg"
    "$manual"
    "$docdir/changelog.gz"
    "$docdir/README.md.gz"
    "$docdir/guide.md.gz"
    "$docdir/copyright"
  )
  for size in "${icon_sizes[@]}"; do
    expected+=("$icons/${size}x${size}/apps/$app_id.png")
  done
  for path in "${expected[@]}"; do
    [ -f "$root$path" ] || fail "the package lacks $path"
  done
  [ -x "$root$bindir/vexlorn" ] || fail "$bindir/vexlorn is not executable"
  for size in "${icon_sizes[@]}"; do
    local actual
    actual=$(/usr/bin/identify -format '%wx%h' "$root$icons/${size}x${size}/apps/$app_id.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
  done

  # The entry, the metainfo and the icon all name the one application id.
  local entry="$root$datadir/applications/$app_id.desktop"
  grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the icon $app_id"
  grep -q "<id>$app_id</id>" "$root$metainfo" || fail "the metainfo id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

  # About names the folder where the player's guide is installed: the program keeps it apart from the line's
  # words, which are translated. Any folder of documents that it names is found, under whatever prefix, so that
  # a program which names another prefix than the package's fails here.
  local docs
  docs=$(grep -m1 -aoE '(/[[:alnum:]._+-]+)+/doc/[[:alnum:]._+-]+' "$root$bindir/vexlorn") ||
    fail "the program's About text names no folder of documents"
  [ -f "$root$docs/guide.md.gz" ] || fail "About points to $docs, where the package installs no guide.md.gz"
  zgrep -qF "$docs/guide.md.gz" "$root$manual" ||
    fail "the manual page does not name $docs/guide.md.gz, the guide that About points to"
  grep -q '^License: GPL-3+$' "$root$docdir/copyright" || fail "the copyright file names no GPL-3+"

  # The release written once, in project(): the package, the metainfo and the manual page carry it.
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
  grep -q "<release version=\"$version\"" "$root$metainfo" || fail "the metainfo's release is not $version"
  zgrep -q "^\.TH VEXLORN 1 .* \"Vexlorn $version\"" "$root$manual" ||
    fail "the manual page is not of Vexlorn $version"

  # dpkg-shlibdeps found what the program links.
  [ "$(dpkg-deb -f "$deb" Package)" = vexlorn ] || fail "the package is not named vexlorn"
  local depends names
  depends=$(dpkg-deb -f "$deb" Depends)
  names=" $(sed 's/ *([^)]*)//g; s/,/ /g' <<<"$depends") "
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ "$names" == *" $library "* ]] || fail "Depends lacks $library: $depends"
  done
  echo "package contents: ${#expected[@]} files, Depends: $depends"
}

check_validators() {
  local deb=$1 report
  extract "$deb"
  report=$(desktop-file-validate "$root$datadir/applications/$app_id.desktop") ||
    fail "desktop-file-validate: $report"
  if grep -qE '(error|warning):' <<<"$report"; then fail "desktop-file-validate: $report"; fi
  # --no-net: the screenshot's address is not fetched.
  report=$(appstreamcli validate --no-net "$root$datadir/metainfo/$app_id.metainfo.xml") ||
    fail "appstreamcli validate: $report"
  echo "desktop-file-validate and appstreamcli validate --no-net pass"
}

check_lintian() {
  local deb=$1 report status=0
  # As root lintian warns that it runs as root, which is no fault of the package.
  local as_root=()
  [ "$(id -u)" -ne 0 ] || as_root=(--allow-root)
  # Info and pedantic tags are shown, for the log, but only errors and warnings fail.
  report=$(lintian "${as_root[@]}" --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
  [ -z "$report" ] || echo "$report"
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit status $status)"
  echo "lintian: no error, no warning"
}

# shellcheck source=tests/e2e/sample_party.sh
source "$(dirname "$0")/../e2e/sample_party.sh"

# A checksum of what the window shows now.
window_pixels() { /usr/bin/import -window "$1" rgb:- 2>/dev/null | md5sum; }

check_starts() {
  local deb=$1 shots=$2
  # shellcheck source=/dev/null # written by the build
  source "$3"
  extract "$deb"
  local entry="$root$datadir/applications/$app_id.desktop" command
  command=$(sed -n 's/^Exec=//p' "$entry")
  [ -n "$command" ] || fail "the desktop entry has no Exec line"
  [ "$(PATH="$root$bindir:$PATH" command -v "${command%% *}")" = "$root$bindir/vexlorn" ] ||
    fail "Exec=$command does not start the packaged program"

  # A window manager, as on a desktop: without one, keyboard focus follows the pointer. A window
  # mapped while it is still starting is left unmanaged and unseen, so wait until it announces itself.
  openbox >/dev/null 2>&1 &
  wm=$!
  local deadline=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || fail "the window manager did not start"
    sleep 0.1
  done
  # shellcheck disable=SC2086 # Exec is a command line: split it as a launcher does
  PATH="$root$bindir:$PATH" $command &
  program=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n1) ||
    fail "the packaged program showed no window"
  xdotool windowactivate --sync "$window"

  # A taskbar on X11 matches the window to its entry through the window's class.
  local wm_class class
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
  [ "$class" = "$wm_class" ] || fail "the window's class is \"$class\", the entry's StartupWMClass \"$wm_class\""

  # Load a state file as a player does, then wait until the window shows it and stands still.
  local state="$root/party.st0"
  make_state_file "$state"
  local before
  before=$(window_pixels "$window")
  xdotool key --clearmodifiers ctrl+o
  local dialog
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^(Open|Find|Load).*" | head -n1) ||
    fail "Ctrl+O opened no file dialog"
  xdotool windowactivate --sync "$dialog"
  xdotool type --delay 10 "$state"
  xdotool key Return
  local now last=""
  # Generous: the sanitizer build on two busy cores has taken over 20 s here.
  deadline=$((SECONDS + 60))
  while :; do
    now=$(window_pixels "$window")
    if [ "$now" != "$before" ] && [ "$now" = "$last" ] &&
      ! xdotool search --onlyvisible --name "^(Open|Find|Load).*" >/dev/null 2>&1; then
      break
    fi
    [ $SECONDS -lt $deadline ] || fail "the window did not show the loaded file"
    last=$now
    sleep 0.2
  done
  mkdir -p "$shots"
  /usr/bin/import -frame -window "$window" "$shots/vexlorn-window.png"
  echo "the packaged program starts from its entry and loads a file: $shots/vexlorn-window.png"
}

case ${1:-} in
build) check_build "$2" "$3" ;;
contents) check_contents "$2" "$3" ;;
validators) check_validators "$2" ;;
lintian) check_lintian "$2" ;;
starts) check_starts "$2" "$3" "$4" ;;
*) fail "usage: $0 build|contents|validators|lintian|starts ..." ;;
esac
