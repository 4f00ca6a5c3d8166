# shellcheck shell=bash disable=SC2154  # logs, program_pid: atspi_session.sh
# Sourced by atspi_session.sh for run_atspi.sh --orca LOG: learns the first
# round of the program's seed with the tree walk, then plays it again under
# Orca with its default settings and checks what Orca speaks (orca_play.py).
# speech-dispatcher runs with one output module that writes each utterance
# to a file: no sound device, so nothing can hang on one (a speech server
# that hangs makes Orca hang, and the program with it).

orca_fail() {
  echo "test_orca: $*" | tee "$ORCA_LOG" >&2
  exit 1
}

for tool in orca speech-dispatcher spd-say; do
  [ -x "$(command -v "$tool")" ] ||
    orca_fail "$tool is not installed (scripts/setup.sh installs orca and speech-dispatcher): what Orca speaks cannot be checked"
done

deal=$logs/deal.json
start_program
/usr/bin/python3 "$A11Y_HERE/test_atspi.py" --learn-deal "$deal" || orca_fail "the deal of the seed could not be learnt"
stop_process "$program_pid"

speechd=$logs/speechd
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<'CONF'
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
# The module plays nothing; with libao a missing sound device is only
# reported, where the default (pulse) ends the server.
AudioOutputMethod "libao"
CONF
cat >"$speechd/modules/recorder.conf" <<'CONF'
GenericExecuteSynth "echo \'$DATA\' >> \"$SPOKEN_LOG\""
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
CONF
export SPOKEN_LOG=$logs/spoken.txt
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
: >"$SPOKEN_LOG"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --log-dir "$speechd" \
  --socket-path "${SPEECHD_ADDRESS#unix_socket:}" >"$speechd/server.log" 2>&1 &
track $!
for _ in $(seq 100); do
  timeout 5 spd-say --wait "Sprachausgabe bereit" >/dev/null 2>&1 && grep -q "Sprachausgabe bereit" "$SPOKEN_LOG" && break
  sleep 0.2
done
grep -q "Sprachausgabe bereit" "$SPOKEN_LOG" ||
  orca_fail "speech-dispatcher did not speak through its recording module (log: $speechd)"

# Orca runs once per user: it will not start beside another, and its
# --replace kills every other. Runs of this test on one machine take turns.
exec {orca_lock}>"${TMPDIR:-/tmp}/quadrilla-orca.lock"
flock -w 900 "$orca_lock" || orca_fail "waited 15 minutes for another run of this test to end"
others=$(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')
[ -z "$others" ] || orca_fail "another Orca of this user is running (PID $others), and Orca runs once per user"
orca_debug=$ORCA_LOG.debug
rm -f "$orca_debug"
orca --debug-file="$orca_debug" >"$logs/orca.out" 2>&1 &
orca_pid=$!
track "$orca_pid"
start_program
/usr/bin/python3 "$A11Y_HERE/orca_play.py" "$ORCA_LOG" "$deal" "$orca_debug" "$SPOKEN_LOG" "$orca_pid"
