#!/usr/bin/env bash
# Collects what ships in dist/ and packs it as build/dayleaf-<version>.zip:
# the 32-bit programs and libraries with the files that go beside them at the
# root, the 64-bit build in dist/x64/. Whatever the CMake install rules name
# is taken, so a new library or data file needs only its install() rule.
# It also makes the installer build/dayleaf-setup-<version>.exe (NSIS) of
# the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

for preset in win32 win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j2
done

# Ships the programs and libraries stripped; their symbols stay beside the
# build (build/<preset>/symbols/<file>.debug, named in each file's debug
# link) for reading crash reports.
strip_keeping_symbols() {
  local preset=$1 folder=$2 tools file symbols
  case $preset in
    win32) tools=i686-w64-mingw32 ;;
    win64) tools=x86_64-w64-mingw32 ;;
  esac
  mkdir -p "build/$preset/symbols"
  while IFS= read -r -d '' file; do
    symbols=build/$preset/symbols/$(basename "$file").debug
    "$tools-objcopy" --only-keep-debug "$file" "$symbols"
    "$tools-strip" --strip-all "$file"
    "$tools-objcopy" --add-gnu-debuglink="$symbols" "$file"
  done < <(find "$folder" -maxdepth 1 -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
}

rm -rf dist
cmake --install build/win32 --prefix dist
cmake --install build/win64 --prefix dist/x64
strip_keeping_symbols win32 dist
strip_keeping_symbols win64 dist/x64

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win32/CMakeCache.txt)
zip=$root/build/dayleaf-$version.zip
rm -f "$zip"
(cd dist && cmake -E tar cf "$zip" --format=zip -- *)

setup=$root/build/dayleaf-setup-$version.exe
bash setup/installer/build-installer.sh --version "$version" --out "$setup" \
  --programs32 dist --programs64 dist/x64

[[ -f dist/dayleaf.exe ]] || echo "dist: warning: dayleaf.exe is not in dist/ (no install rule for it?)" >&2
echo "dist: $(find dist -type f | wc -l) files in dist/, packed as $zip; installer $setup"
