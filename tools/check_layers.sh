#!/usr/bin/env bash
# The layering of the game's sources, from the bottom up: engine, core, the features, the
# scene assembly, the app. A file may include its own layer and those below it; the
# features may include each other. Prints every include that runs upwards and fails when
# there is one.
#
#   tools/check_layers.sh [SRC_DIR]      (default: the src folder next to tools/)
set -u
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2

features='shell|account|pets|challenges|events|economy'
count=0

# upward FOLDER PATTERN: lists the includes of FOLDER's files whose path matches PATTERN.
upward() {
    local folder=$1 pattern=$2 hits
    [ -d "$folder" ] || return 0
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/" "$folder")
    [ -n "$hits" ] || return 0
    echo "$hits"
    count=$((count + $(echo "$hits" | wc -l)))
}

upward engine "core|$features|scene|app"
upward core "$features|scene|app"
for f in shell account pets challenges events economy; do
    upward "$f" "scene|app"
done
upward scene "app"

if [ "$count" -gt 0 ]; then
    echo "$count include(s) from a lower layer to a higher one" >&2
    exit 1
fi
echo "layers: no include runs upwards"
