#!/bin/sh
# The server's whole-endpoint figures with wrk: the world request at 32 and 256 kept-alive
# connections and saves at 8 and 128, each with its load average beside it.
#   bench/server/wrk/figures.sh build/server/brimvale-server [seconds]
# wrk opens every connection from one address, so the cap per address is lifted for the run.
set -eu
server=$1
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
export BRIMVALE_DEV_TOKEN=BRIMV-000000001 BENCH_ACCOUNTS=128

mkfifo "$dir/out"
"$server" --database "$dir/players.sqlite" --developer-token "$BRIMVALE_DEV_TOKEN" \
    --max-connections-per-address 100000 --registrations-per-address 0 >"$dir/out" &
pid=$!
port=$(head -n 1 "$dir/out" | sed 's/.*port \([0-9]*\).*/\1/')
url="http://127.0.0.1:$port/projects/toviks-server/execute.php"
token=$(printf %s password | sha256sum | cut -c1-64)
seq 1 "$BENCH_ACCOUNTS" | xargs -P 8 -I {} curl -s -o /dev/null -H 'Content-Type: application/json' \
    -d "{\"action\":\"addPlayer\",\"developerToken\":\"$BRIMVALE_DEV_TOKEN\",\"playerName\":\"Bench{}\",\"playerToken\":\"$token\",\"playerEmail\":\"1\"}" "$url"

run() { # what connections script
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    result=$(wrk -t4 -c"$2" -d"${seconds}s" --latency -s "$here/$3" "$url" 2>&1)
    p50=$(echo "$result" | awk '$1 == "50%" {print $2}')
    p99=$(echo "$result" | awk '$1 == "99%" {print $2}')
    rate=$(echo "$result" | awk '$1 == "Requests/sec:" {print $2}')
    errors=$(echo "$result" | grep -E 'Non-2xx|Socket errors|refused:' | tr '\n' ' ')
    printf '%-10s %4s connections  %10s req/s  p50 %-9s p99 %-9s load %s %s\n' \
        "$1" "$2" "$rate" "$p50" "$p99" "$load" "$errors"
}
run getWorld 32 get_world.lua
run getWorld 256 get_world.lua
run save 8 save.lua
run save 128 save.lua
