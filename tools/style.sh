#!/usr/bin/env bash
# The style checks of tools/test.sh, over the whole tree; any finding fails:
# - the layout of every C++ source of the checkout against .clang-format (clang-format 14);
# - the naming and the length of functions of .clang-tidy (tools/tidy.sh), over every source of
#   BUILD and the fuzz targets of FUZZBUILD, the project's headers included.
#   tools/style.sh [BUILD [FUZZBUILD]]
# BUILD (default build-asan) is a configuration with the windows and the tests, FUZZBUILD
# (default build-fuzz) one of the fuzz targets; they need only be configured. QW_JOBS sets how
# many files are checked at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
fuzz=${2:-build-fuzz}
status=0

# Other versions of clang-format lay out the same file otherwise.
version=$(clang-format --version)
case $version in
  *" version 14."*) ;;
  *) echo "style: .clang-format is clang-format 14's layout; this is $version" >&2; exit 2 ;;
esac

start=$SECONDS
# Tracked files and new ones not yet added (the build folders are ignored).
mapfile -d '' sources < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.inc')
if ! out=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1); then
  printf '%s\n' "$out"
  echo "style: layout differs from .clang-format (git clang-format formats staged lines; clang-format -i a file)"
  status=1
fi
echo "style: layout of ${#sources[@]} files checked in $((SECONDS - start)) s"

start=$SECONDS
log=$build/style-tidy.log
tidied=1
tools/tidy.sh -p "$build" >"$log" 2>&1 || tidied=0
tools/tidy.sh -p "$fuzz" tools/fuzz/*.cpp >>"$log" 2>&1 || tidied=0
if [ $tidied = 0 ]; then
  # The findings without run-clang-tidy's progress lines and colours; the log's end when
  # clang-tidy could not run.
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -A3 -E '^/.*: (error|warning): ' || tail -n 30 "$log"
  echo "style: naming or function size differs from .clang-tidy (tools/tidy.sh -p $build -fix <file> renames)"
  status=1
fi
echo "style: naming and function size checked in $((SECONDS - start)) s"
[ $status = 0 ] || echo "style: FAILED"
exit $status
