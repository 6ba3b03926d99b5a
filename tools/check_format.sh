#!/bin/sh
# Fails when a C/C++ source of the repository is not as clang-format (with
# the repository's .clang-format) would write it, and lists those files:
#   tools/check_format.sh [REPOSITORY]
# The sources are the tracked ones when git knows the folder, every one
# found otherwise. Templates filled in by CMake (*.in holding @NAME@
# placeholders) are not C++ until then, and are left out.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
    echo "check_format: clang-format is not installed (apt-get install clang-format)" >&2
    exit 2
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h' '*.h.in' '*.cpp.in' >"$list"
else
    echo "check_format: no git here; checking every source found" >&2
    find . -path './build*' -prune -o -path './.git' -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.cpp.in' \) -print |
        sed 's|^\./||' | sort >"$list"
fi
status=0
checked=0
while IFS= read -r file; do
    case "$file" in
    *.in) if grep -q '@[A-Za-z_][A-Za-z0-9_]*@' "$file"; then continue; fi ;;
    esac
    checked=$((checked + 1))
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "not clang-format clean: $file"
        status=1
    fi
done <"$list"
if [ "$status" -eq 0 ]; then
    echo "check_format: $checked files clean"
else
    echo "check_format: run clang-format -i on the files above" >&2
fi
exit $status
