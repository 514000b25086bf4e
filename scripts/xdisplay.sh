#!/usr/bin/env bash
# Runs a command on a virtual display of its own: starts an X server (Xvfb)
# that no other process can take, runs the command with DISPLAY and
# XAUTHORITY set to it, and ends the server after the command, waiting until
# it is gone. Its exit code is the command's.
#
#   scripts/xdisplay.sh [-s "<server arguments>"] <command> [<argument>...]
#
# The server chooses its display number itself (-displayfd): it takes the
# first number whose lock it wins and says which, so that runs started side
# by side never share a display; a number picked beforehand by looking for a
# free lock file could be taken by another run between the look and the
# start. A cookie of the run's own (-auth) keeps clients of other runs off
# the server. The server does not reset when its last client leaves
# (-noreset): a client that connects while it resets could be turned away. The server must be up within XDISPLAY_START_SECONDS (default
# 60); it is asked to end (TERM) and killed when it has not ended within
# 10 s. Default server arguments: "-screen 0 1600x1200x24".
set -uo pipefail
server_args="-screen 0 1600x1200x24"
if [ "${1:-}" = -s ]; then
    [ $# -ge 2 ] || { echo "xdisplay: -s needs the server's arguments" >&2; exit 2; }
    server_args="$2"
    shift 2
fi
[ $# -ge 1 ] || { echo "usage: xdisplay.sh [-s \"<server arguments>\"] <command> [<argument>...]" >&2; exit 2; }
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null || { echo "xdisplay: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

dir="$(mktemp -d "${TMPDIR:-/tmp}/xdisplay.XXXXXX")" || exit 2
server=""
end_server() {
    if [ -n "$server" ]; then
        kill -TERM "$server" 2>/dev/null
        for _ in $(seq 100); do
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        server=""
    fi
    rm -rf "$dir"
}
trap end_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every cookie of its file, whatever display it names.
cookie="$(mcookie)"
xauth -q -f "$dir/server" add :0 . "$cookie" 2>/dev/null || { echo "xdisplay: xauth could not write a cookie" >&2; exit 2; }
: >"$dir/number"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$dir/server" $server_args 3>"$dir/number" >"$dir/log" 2>&1 &
server=$!

# The number is written once the server takes connections.
limit=$(( ${XDISPLAY_START_SECONDS:-60} * 20 ))
number=""
for ((i = 0; i < limit; i++)); do
    read -r number <"$dir/number" || true
    [ -n "$number" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$number" ]; then
    if kill -0 "$server" 2>/dev/null; then
        echo "xdisplay: the X server did not start within ${XDISPLAY_START_SECONDS:-60} s" >&2
    else
        echo "xdisplay: the X server did not start:" >&2
        sed 's/^/  /' "$dir/log" >&2
    fi
    exit 2
fi
xauth -q -f "$dir/client" add ":$number" . "$cookie" 2>/dev/null || { echo "xdisplay: xauth could not write a cookie" >&2; exit 2; }

rc=0
DISPLAY=":$number" XAUTHORITY="$dir/client" "$@" || rc=$?
exit "$rc"
