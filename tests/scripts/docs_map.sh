#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pages that a newcomer reads hold what they promise. One check per call:
#   docs_map.sh folders SOURCE_DIR   every top-level folder that git tracks has its row in the table of the
#                                    tree in docs/developing.md (exits 77, skipped, outside a git checkout)
#   docs_map.sh links SOURCE_DIR     every link of README.md and docs/*.md to a page or a picture of the tree
#                                    leads to a file that is there, and a link to a heading to a heading
set -euo pipefail
check=$1 root=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

check_folders() {
  command -v git >/dev/null && git -C "$root" rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "not a git checkout: the tracked folders are not known"; exit 77; }
  local page="$root/docs/developing.md" folders missing=()
  folders=$(git -C "$root" ls-files | grep / | cut -d/ -f1 | sort -u)
  [ -n "$folders" ] || fail "git lists no folder in $root"
  for folder in $folders; do
    grep -qF "| \`$folder/\` |" "$page" || missing+=("$folder/")
  done
  [ ${#missing[@]} -eq 0 ] || fail "docs/developing.md has no row for ${missing[*]}"
  echo "docs/developing.md names every tracked folder: $(echo $folders)"
}

# The anchors that a heading of a page gets, as the forges make them: lower case, the punctuation dropped,
# the spaces made hyphens.
anchors() {
  sed -n 's/^#\{1,6\} \(.*\)$/\1/p' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/[^[:alnum:] _-]//g; s/ /-/g'
}

check_links() {
  local page target file fragment count=0 bad=()
  for page in "$root/README.md" "$root"/docs/*.md; do
    while IFS= read -r target; do
      case $target in http://* | https://* | mailto:*) continue ;; esac
      file=${target%%#*} fragment=
      [[ $target == *#* ]] && fragment=${target#*#}
      if [ -z "$file" ]; then file=$page; else file="$(dirname "$page")/$file"; fi
      count=$((count + 1))
      if [ ! -e "$file" ]; then
        bad+=("${page#"$root"/}: $target (no such file)")
      elif [ -n "$fragment" ] && ! anchors "$file" | grep -qxF "$fragment"; then
        bad+=("${page#"$root"/}: $target (no such heading)")
      fi
    done < <(grep -o '\](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/')
  done
  [ "$count" -gt 0 ] || fail "found no link in README.md and docs/*.md"
  [ ${#bad[@]} -eq 0 ] || fail "links that lead nowhere: $(printf '\n  %s' "${bad[@]}")"
  echo "$count links of README.md and docs/*.md lead to what they name"
}

case $check in
  folders) check_folders ;;
  links) check_links ;;
  *) fail "unknown check $check" ;;
esac
