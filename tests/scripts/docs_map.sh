#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pages that a newcomer reads hold what they promise. One check per call:
#   docs_map.sh folders SOURCE_DIR   every top-level folder that git tracks has its row in the table of the
#                                    tree in docs/developing.md (exits 77, skipped, outside a git checkout)
#   docs_map.sh links SOURCE_DIR     every link of README.md and docs/*.md to a page or a picture of the tree
#                                    leads to a file that is there, and a link to a heading to a heading
#   docs_map.sh recipe SOURCE_DIR    every place that "Adding a character value" in docs/developing.md names is
#                                    in the tree: each backticked path is there, and each backticked name on a
#                                    file's line ("- `path`: ...") is found in that file
set -euo pipefail
check=$1 root=$2
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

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

# A backticked token of the recipe: a path of the tree (it holds a slash), a name of the code (letters, digits and
# underscores), or anything else, such as a command, which is not checked.
is_path() { [[ $1 =~ ^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+/?$ ]]; }
is_name() { [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; }
# shellcheck disable=SC2016 # the backticks are the page's, for grep, not the shell's
backticked() { grep -o '`[^`]*`' <<<"$1" | tr -d '`' || true; }

check_recipe() {
  local page="$root/docs/developing.md" title="Adding a character value"
  local heading="## $title"
  local kind text head body token file files=() bad=() places=0 names=0
  grep -qxF "$heading" "$page" || fail "docs/developing.md has no section \"$title\""
  # One line per entry of the section: "E<tab>" and a file's line ("- `path`: what to do there") with its indented
  # lines joined on, or "T<tab>" and any other line.
  while IFS=$'\t' read -r kind text; do
    if [ "$kind" = E ]; then
      head=${text%%": "*} body=${text#*": "}
      [ "$head" != "$text" ] || { bad+=("a file's line without \": \": $text"); continue; }
      mapfile -t files < <(backticked "$head")
      [ ${#files[@]} -gt 0 ] || bad+=("a line that names no file: $text")
      for file in "${files[@]}"; do
        places=$((places + 1))
        is_path "$file" && [ -e "$root/$file" ] || bad+=("$file is not a file of the tree")
      done
    else
      body=$text files=()
    fi
    while IFS= read -r token; do
      [ -n "$token" ] || continue
      if is_path "$token"; then
        places=$((places + 1))
        [ -e "$root/$token" ] || bad+=("$token is not a file of the tree")
      elif is_name "$token"; then
        names=$((names + 1))
        [ ${#files[@]} -gt 0 ] || { bad+=("\`$token\` stands on no file's line: $text"); continue; }
        for file in "${files[@]}"; do
          [ -f "$root/$file" ] && grep -qw -- "$token" "$root/$file" || bad+=("$file has no \`$token\`")
        done
      fi
    done < <(backticked "$body")
  done < <(awk -v heading="$heading" '
    function flush() { if (entry != "") print "E\t" entry; entry = "" }
    $0 == heading { on = 1; next }
    !on { next }
    /^## / { exit }
    /^[[:space:]]*- / { flush(); entry = $0; sub(/^[[:space:]]*- /, "", entry); next }
    /^[[:space:]]+[^[:space:]]/ && entry != "" { line = $0; sub(/^[[:space:]]+/, "", line); entry = entry " " line; next }
    { flush(); print "T\t" $0 }
    END { flush() }' "$page")
  [ "$places" -gt 0 ] || fail "\"$title\" in docs/developing.md names no file"
  [ ${#bad[@]} -eq 0 ] || fail "\"$title\" names what the tree lacks: $(printf '\n  %s' "${bad[@]}")"
  echo "\"$title\" names $places files, all in the tree, and $names names, each in its file"
}

case $check in
  folders) check_folders ;;
  links) check_links ;;
  recipe) check_recipe ;;
  *) fail "unknown check $check" ;;
esac
