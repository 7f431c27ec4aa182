#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts a new headless game
# from it, in another working directory: the installed game must need nothing
# from the checkout or the build tree.
#   scripts/check-install.sh BUILD_DIR [--hide-checkout]
# --hide-checkout also moves the checkout's data/ and the build's assets/ and data
# link aside for the run (restored on every way out). CI uses it on its clean
# clone; in a working checkout the plain check is the one ctest runs.
set -euo pipefail
build=$(readlink -f "$1")
hide=${2:-}
checkout=$(dirname "$(dirname "$(readlink -f "$0")")")

work=$(mktemp -d "$build/install-check.XXXXXX")
hidden=()
restore() {
    local path
    for path in "${hidden[@]+"${hidden[@]}"}"; do mv "$path.hidden-by-install-check" "$path"; done
    rm -rf "$work"
}
trap restore EXIT
trap 'exit 130' INT TERM

fail() {
    echo "install check: $1" >&2
    [ -f "$work/stderr" ] && tail -n 20 "$work/stderr" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
if [ "$hide" = --hide-checkout ]; then
    for path in "$checkout/data" "$build/assets" "$build/data"; do
        if [ -e "$path" ] || [ -L "$path" ]; then
            mv "$path" "$path.hidden-by-install-check"
            hidden+=("$path")
        fi
    done
fi

mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/prefix/bin/dustward" --headless --new-game --seed 1 --data-dir "$work/saves" --stats >"$work/stdout" 2>"$work/stderr" ||
    fail "the installed game exited with $?"
last=$(tail -n 1 "$work/stdout")
case "$last" in
    *'"entered":1'*) ;;
    *) fail "the installed game entered no world: $last" ;;
esac
echo "install check: the game installed in a temporary prefix grew and entered a world${hide:+ (checkout hidden)}"
