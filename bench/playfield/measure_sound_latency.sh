#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink, records its monitor
# and runs sound_latency: Play() to first sample really played, per play.
#   bench/playfield/measure_sound_latency.sh [BUILD_DIR [SETTLE_MS [OPEN_GAP_MS]]]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/display.sh
build=${1:-build}
build_lock cmake --build "$build" --target sound_latency >/dev/null

export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
pulseaudio -D -n --exit-idle-time=-1 --daemonize=yes \
  --load="module-null-sink sink_name=ci_sink" --load=module-native-protocol-unix 2>/dev/null
at_exit 'kill "$(cat "$PULSE_RUNTIME_PATH/pid" 2>/dev/null)" 2>/dev/null || true'
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-remap-source master=ci_sink.monitor source_name=ci_rec >/dev/null
export PULSE_SINK=ci_sink PULSE_SOURCE=ci_rec SDL_AUDIODRIVER=pulseaudio
"$build/bench/playfield/sound_latency" "${2:-3000}" "${3:-0}"
