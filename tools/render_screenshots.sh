#!/usr/bin/env bash
# Renders every picture of docs/screenshots/, the README's among them, from the built game:
# each from its scene of brimvale-screenshot after the frames it needs. The one exception is
# after-sign-in.png, the first screen of a new account, which the end-to-end test takes on
# its way through a real sign-in. A picture in the folder without a row here is an error, so
# none is left behind.
#
#   tools/render_screenshots.sh [BUILD_DIR]        (BUILD_DIR defaults to build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shot=$build/src/app/brimvale-screenshot
e2e=$build/tests/e2e/e2e_tests
out=$root/docs/screenshots
for tool in "$shot" "$e2e"; do
    [ -x "$tool" ] || { echo "no $tool: build the game first" >&2; exit 1; }
done

# picture, scene, frames
pictures=(
    "main-screen main-screen 240"
    "menu menu 240"
    "shortcuts shortcuts 240"
    "settings settings 240"
    "loot-log-filters loot-log-filters 240"
    "help help 240"
    "login login 240"
    "login-contacting login-contacting 240"
    # Part-way through the bar: at its end the screen moves on to the main scene.
    "loading loading 30"
    "profile profile 240"
    "profile-dialog profile-dialog 240"
    "titles titles 240"
    "leaderboard leaderboard 240"
    "dev-menu dev-menu 240"
    "map-low map-low 240"
    "map-high map-high 240"
    "map-gathering map-gathering 240"
    "store store 240"
    "gathering gathering 240"
    "auto-grinder auto-grinder 240"
    "town town 240"
    "town-naming town-naming 240"
    "defence defence 240"
    "wheel wheel 240"
    "wheel-shop wheel-shop 240"
    "random-event random-event 240"
    "daily-quest daily-quest 240"
    "quests quests 240"
    "quest-backdrops quest-backdrops 240"
    "pets pets 240"
    "pets-quick-menu pets-main 240"
    "pets-favourites pets-favourites 240"
    "pet-description pet-description 240"
    "arena arena 240"
    "arena-help arena-help 240"
    "steeds steeds 240"
    "bosses bosses 240"
    # The first sigil of the sequence is lit 12 to 27 frames on.
    "boss-fight boss-fight 20"
    "crucible crucible 240"
    "ascension-offers ascension-offers 240"
    "alchemy alchemy 240"
    "charms charms 240"
    "rituals rituals 240"
    "monolith-ritual ritual-main 240"
    "bones bones 240"
)

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
listed=(after-sign-in)
status=0
for row in "${pictures[@]}"; do
    read -r picture scene frames <<<"$row"
    listed+=("$picture")
    if ! "$shot" --scene "$scene" --frames "$frames" --out "$out/$picture.png" \
        >"$tmp/shot.log" 2>&1; then
        cat "$tmp/shot.log" >&2
        echo "failed: $picture (scene $scene)" >&2
        status=1
    fi
done

# The new account's first screen, from the end-to-end sign-in.
if BRIMVALE_SCREENSHOTS=$tmp QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "$e2e" --gtest_filter=NewPlayer.RegistersGrindsSavesLeavesAndComesBackToTheSameGame \
    >"$tmp/e2e.log" 2>&1 && [ -f "$tmp/after-sign-in.png" ]; then
    cp "$tmp/after-sign-in.png" "$out/after-sign-in.png"
else
    cat "$tmp/e2e.log" >&2
    echo "failed: after-sign-in (end-to-end test)" >&2
    status=1
fi

# Every picture of the folder and every one the README shows has its row above.
mapfile -t present < <(
    { ls "$out"; grep -o 'docs/screenshots/[A-Za-z0-9_-]*\.png' "$root/README.md" | xargs -rn1 basename; } |
        sed -n 's/\.png$//p' | sort -u)
for picture in "${present[@]}"; do
    if ! printf '%s\n' "${listed[@]}" | grep -qx "$picture"; then
        echo "docs/screenshots/$picture.png has no scene in $0" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "rendered ${#listed[@]} pictures into docs/screenshots/"
exit "$status"
