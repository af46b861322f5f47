#!/usr/bin/env bash
# Makes dayleaf's Windows installer with NSIS (makensis, Debian package nsis):
#   build-installer.sh --version V --out FILE --programs32 DIR [--programs64 DIR]
#       the shipped installer: the 32-bit programs, the 64-bit ones on request
#   build-installer.sh --version V --out FILE --programs64 DIR --amd64 [--fast]
#       a 64-bit installer of the 64-bit programs (what this machine can run
#       under Wine); --fast leaves it uncompressed
# A DIR is a program folder as `cmake --install` lays it out: the programs
# (*.exe, *.dll) and the data files that go beside them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

version='' out='' programs32='' programs64='' defines=()
while (($#)); do
  case $1 in
    --version) version=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --programs32) programs32=$(realpath "$2"); shift 2 ;;
    --programs64) programs64=$(realpath "$2"); shift 2 ;;
    --amd64) defines+=(-DTARGET_AMD64); shift ;;
    --fast) defines+=(-DFAST); shift ;;
    *) echo "build-installer: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ -z $version || -z $out || (-z $programs32 && -z $programs64) ]]; then
  echo "usage: $0 --version V --out FILE --programs32 DIR [--programs64 DIR] [--amd64] [--fast]" >&2
  exit 2
fi
if ! command -v makensis >/dev/null; then
  echo "build-installer: makensis not found: install the package nsis (scripts/install-deps.sh)" >&2
  exit 1
fi

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

is_program() { [[ ${1,,} == *.exe || ${1,,} == *.dll ]]; }

# The top-level files of a program folder; a folder in it (other than the
# 64-bit build's x64/) would not be installed, so it stops the build.
files_of() {
  local dir=$1 entry
  for entry in "$dir"/*; do
    if [[ -d $entry ]]; then
      [[ $(basename "$entry") == x64 ]] && continue
      echo "build-installer: $entry is a folder; the installer takes files only" >&2
      exit 1
    fi
    [[ -f $entry ]] && printf '%s\n' "$entry"
  done
}

# The macros dayleaf.nsi inserts: File lines for each build's programs, for
# the data files, and Delete lines for every program name.
{
  names=()
  for set in 32 64; do
    dir=$programs32
    [[ $set == 64 ]] && dir=$programs64
    echo "!macro InstallPrograms$set"
    if [[ -n $dir ]]; then
      while IFS= read -r file; do
        if is_program "$file"; then
          echo "  File \"$file\""
          names+=("$(basename "$file")")
        fi
      done < <(files_of "$dir")
    fi
    echo "!macroend"
  done
  echo "!macro InstallDataFiles"
  while IFS= read -r file; do
    is_program "$file" || echo "  File \"$file\""
  done < <(files_of "${programs32:-$programs64}")
  echo "!macroend"
  echo "!macro RemovePrograms"
  printf '%s\n' "${names[@]}" | sort -u | while IFS= read -r name; do
    echo "  Delete \"\$INSTDIR\\$name\""
  done
  echo "!macroend"
} >"$lists/files.nsh"

[[ -n $programs32 ]] && defines+=(-DHAVE_PROGRAMS32)
[[ -n $programs64 ]] && defines+=(-DHAVE_PROGRAMS64)
mkdir -p "$(dirname "$out")"
makensis -V2 -INPUTCHARSET UTF8 "-DVERSION=$version" "-DOUTFILE=$(realpath -m "$out")" \
  "-DFILES=$lists/files.nsh" "${defines[@]}" "$here/dayleaf.nsi"
echo "build-installer: $out"
