#!/bin/sh
# Runs a command on a private D-Bus session bus in a throwaway profile, with
# the Secret Service in one of these states:
#   unlocked    gnome-keyring with an unlocked login keyring
#   locked      the same keyring, holding a Fenruda key, but locked; without a
#               display no unlock prompt can appear, so it stays locked
#   no-service  a bus on which nothing owns or can start org.freedesktop.secrets
#   no-bus      no session bus at all
# Usage: secret_service_session.sh MODE COMMAND [ARG...]
set -eu
mode=$1
shift
profile=$(mktemp -d "${TMPDIR:-/tmp}/fenruda-keyring-XXXXXX")
trap 'rm -rf "$profile"' EXIT
mkdir -m 700 "$profile/run"
export HOME="$profile" XDG_DATA_HOME="$profile/data" XDG_CONFIG_HOME="$profile/config" \
  XDG_CACHE_HOME="$profile/cache" XDG_RUNTIME_DIR="$profile/run"
# Prompts must never open a window of the caller's display.
unset DISPLAY WAYLAND_DISPLAY

# The password only protects a keyring that is deleted afterwards.
start_keyring='printf throwaway | gnome-keyring-daemon --unlock --components=secrets >/dev/null &&
  gdbus wait --session --timeout 10 org.freedesktop.secrets'

case $mode in
  unlocked)
    dbus-run-session -- sh -c "$start_keyring"' && exec "$@"' sh "$@"
    ;;
  locked)
    dbus-run-session -- sh -c "$start_keyring"' &&
      printf stored-key | secret-tool store --label=locked xdg:schema io.fenruda.Fenruda.ApiKey provider gemini'
    dbus-run-session -- sh -c 'gnome-keyring-daemon --start --components=secrets >/dev/null &&
      gdbus wait --session --timeout 10 org.freedesktop.secrets && exec "$@"' sh "$@"
    ;;
  no-service)
    cat >"$profile/bus.conf" <<'CONF'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-run-session --config-file="$profile/bus.conf" -- "$@"
    ;;
  no-bus)
    DBUS_SESSION_BUS_ADDRESS="unix:path=$profile/no-bus" "$@"
    ;;
  *)
    echo "unknown mode: $mode" >&2
    exit 2
    ;;
esac
