#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the two scripts that build Qt from Debian's qt6-base source share (windows_qt.sh and web_qt.sh):
# where the builds are kept, and the source, fetched and unpacked. Sourced.

# The folder that keeps the Qt builds: VEXLORN_QT_CACHE, else /var/cache/vexlorn where it can be written,
# else the user's cache folder.
qt_cache_root() {
  local root="${VEXLORN_QT_CACHE:-}"
  if [ -z "$root" ]; then
    if [ -w /var/cache ] || { [ -d /var/cache/vexlorn ] && [ -w /var/cache/vexlorn ]; }; then
      root=/var/cache/vexlorn
    else
      root="${XDG_CACHE_HOME:-$HOME/.cache}/vexlorn"
    fi
  fi
  echo "$root"
}

# lock_qt_build CACHE_ROOT NAME SELF ARGS...: makes sure that the cache folder can be written, then runs the
# calling script (SELF with ARGS) again under the build's lock, unless it already holds it. One build at a
# time: a second run waits for the first, then finds its folder complete. flock holds the lock in a process of
# its own; no program that the build starts inherits it, and it is released when the script ends, however it
# ends.
lock_qt_build() {
  local cache_root=$1 name=$2 self=$3
  shift 3
  if ! mkdir -p "$cache_root" 2>/dev/null || [ ! -w "$cache_root" ]; then
    echo "$(basename "$self"): cannot write the cache folder $cache_root; set VEXLORN_QT_CACHE to a folder that you can write" >&2
    exit 1
  fi
  local lock_file="$cache_root/$name.lock"
  if [ "${VEXLORN_QT_LOCK_HELD:-}" != "$lock_file" ]; then
    exec flock --close "$lock_file" env VEXLORN_QT_LOCK_HELD="$lock_file" "$self" "$@"
  fi
}

# prepare_qt_work WORK STAMP HOST_VERSION QT_VERSION: the work folder of a build whose inputs STAMP describes.
# A build that was cut short resumes: its source and build folders stay (Ninja carries on where it stopped).
# Any other work folder is replaced by one with the source alone.
prepare_qt_work() {
  local work=$1 stamp=$2 host_version=$3 qt_version=$4
  if [ -f "$work/stamp" ] && [ "$(cat "$work/stamp")" = "$stamp" ] && [ -f "$work/src/.cmake.conf" ]; then
    echo "resuming the build in $work" >&2
  else
    rm -rf "$work"
    echo "fetching the qt6-base $host_version source" >&2
    fetch_qt_source "$work" "$host_version" "$qt_version"
    printf '%s' "$stamp" >"$work/stamp"
  fi
}

# fetch_qt_source WORK HOST_VERSION QT_VERSION: the qt6-base HOST_VERSION source, unpacked into WORK/src,
# whose Qt must be QT_VERSION (the host's tools must match it).
fetch_qt_source() {
  local work=$1 host_version=$2 qt_version=$3 file
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources"
  # A private apt configuration with deb-src entries for the archives that the machine's own sources name,
  # so that the machine's apt state is left as it was.
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$file" >"$work/apt/sources/$(basename "$file")"
  done
  : >"$work/apt/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$work/apt/sources.list"
  done
  local apt_private=(
    -o "Dir::Etc::sourcelist=$work/apt/sources.list"
    -o "Dir::Etc::sourceparts=$work/apt/sources"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "Debug::NoLocking=true"
  )
  apt-get "${apt_private[@]}" update -qq
  (cd "$work" && apt-get "${apt_private[@]}" source --download-only -qq "qt6-base=$host_version")
  # apt has checked the files against the archive's signed index; dpkg-source has no keyring to check the
  # .dsc's own signature with, and says so. Unpacked beside its place and moved there whole, so that a
  # source folder is always complete.
  rm -rf "$work/src.partial"
  dpkg-source -x "$work"/qt6-base_*.dsc "$work/src.partial" >"$work/unpack.log" 2>&1 || {
    cat "$work/unpack.log" >&2
    return 1
  }
  local source_version
  source_version="$(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$work/src.partial/.cmake.conf")"
  if [ "$source_version" != "$qt_version" ]; then
    echo "the source is Qt $source_version but the host's tools are Qt $qt_version" >&2
    return 1
  fi
  mv "$work/src.partial" "$work/src"
}

# copy_qt_licences SRC DEST: Qt's licence texts, which a download carries beside Qt's code: Qt's own,
# Debian's account of which file is under which, and those of the third-party code that Qt compiles in.
copy_qt_licences() {
  local src=$1 dest=$2 file part
  mkdir -p "$dest/3rdparty"
  cp "$src/LICENSES/"*.txt "$dest/"
  cp "$src/debian/copyright" "$dest/copyright"
  for file in "$src/src/3rdparty"/*/*LICEN[CS]E* "$src/src/3rdparty"/*/COPYING*; do
    part=$(basename "$(dirname "$file")")
    mkdir -p "$dest/3rdparty/$part"
    cp "$file" "$dest/3rdparty/$part/"
  done
}
