#!/usr/bin/env bash
# Lints every QML file of the game with the build's own qmllint target (it reads the
# qmltypes the build writes, so it is built first when they are missing). Prints every
# warning and fails when there is one, or when the lint itself does not run.
#
#   tools/check_qmllint.sh BUILD_DIR
set -u
build=${1:?usage: check_qmllint.sh BUILD_DIR}

out=$(cmake --build "$build" --target all_qmllint 2>&1)
status=$?
warnings=$(grep -c '^Warning:' <<<"$out")
if [ "$warnings" -gt 0 ]; then
    grep -A3 '^Warning:' <<<"$out"
    echo "$warnings QML lint warning(s)"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "$out"
    echo "the QML lint did not run (exit $status)"
    exit 1
fi
echo "QML lint: no warnings"
