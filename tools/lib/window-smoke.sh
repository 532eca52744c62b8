#!/usr/bin/env bash
# The game in a real window, played with the mouse as a player would: a click on the menu starts
# the first level, which the stand-in level wins a few seconds later; the saved progress says
# so. Run it under a display (tools/test uses xvfb-run). Usage: window-smoke.sh path/to/carryon
set -euo pipefail
game="$1"
data="$(mktemp -d)"
"$game" --data-dir "$data" >"$data/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT

level_won() {
    python3 - "$data/prefs.json" <<'PY' 2>/dev/null
import json, sys
values = json.load(open(sys.argv[1]))["values"]
sys.exit(0 if values.get("IsPreviousLevelCompleted", {}).get("value") == 1 else 1)
PY
}

window=""
for _ in $(seq 1 150); do
    window="$(xdotool search --name '^Carry-On$' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$data/game.log"; echo "the game ended before its window opened"; exit 1; }
    sleep 0.2
done
[[ -n "$window" ]] || { echo "no game window appeared"; exit 1; }
echo "window $window is open"

# A click in the middle every few seconds until the level is won: the first ones may come
# before the loading screen has made way for the menu.
for _ in $(seq 1 30); do
    xdotool mousemove --window "$window" 270 480 click 1 >/dev/null 2>&1 || true
    for _ in $(seq 1 15); do
        if level_won; then
            echo "a click started the level and it was won"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || { cat "$data/game.log"; echo "the game ended early"; exit 1; }
        sleep 0.2
    done
done
cat "$data/game.log"
echo "the level was not won within 90 s of clicking"
exit 1
