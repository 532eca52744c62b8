#!/usr/bin/env bash
# Runs a GoogleTest program the way ctest calls it: brief output (failures and totals only).
# Brief output names no test when the program crashes, so after a crash (or any exit that is
# not a plain test failure) it runs the program once more in full and shows where it stopped.
# Usage: run-gtest.sh <program> [launcher args...]   e.g. run-gtest.sh node tests.js
set -uo pipefail

"$@" --gtest_brief=1
rc=$?
if ((rc == 0 || rc == 1)); then
    exit "$rc"
fi
echo
echo "The test program ended abnormally (exit $rc); running it again in full to show the last test:"
"$@" 2>&1 | tail -n 60
exit "$rc"
