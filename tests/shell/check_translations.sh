#!/usr/bin/env bash
# Every text of the program has a finished translation: lupdate takes the
# texts of the sources as they stand into a copy of each .ts file, as
# `cmake --build build --target update_translations` would, and then no
# message may be unfinished, and lrelease must build the copy with
# "0 unfinished" and nothing untranslated left out.
#   check_translations.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE...
set -u
lupdate=$1 lrelease=$2 sources=$3
shift 3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
for ts in "$@"; do
  name=$(basename "$ts")
  copy=$dir/$name
  cp "$ts" "$copy"
  if ! "$lupdate" -recursive "$sources" -extensions cpp,h -locations none -no-obsolete -source-language de \
      -ts "$copy" >"$dir/lupdate.log" 2>&1; then
    cat "$dir/lupdate.log"
    echo "FAIL: $name: lupdate failed"
    failures=$((failures + 1))
    continue
  fi
  sed -n 's/^ *Found/  lupdate: Found/p' "$dir/lupdate.log"
  if grep -q 'type="unfinished"' "$copy"; then
    echo "FAIL: $name: texts without a finished translation (run the target update_translations and translate them):"
    # Each by its source text, the line before.
    grep -B1 'type="unfinished"' "$copy" | grep -v 'type="unfinished"' | sed 's/^ */  /'
    failures=$((failures + 1))
  fi
  "$lrelease" "$copy" -qm "$dir/${name%.ts}.qm" >"$dir/lrelease.log" 2>&1
  summary=$(grep 'Generated' "$dir/lrelease.log")
  echo "  lrelease: $summary"
  if ! grep -q ' 0 unfinished)' <<<"$summary" || grep -q 'Ignored' "$dir/lrelease.log"; then
    echo "FAIL: $name: lrelease: $(cat "$dir/lrelease.log")"
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] || exit 1
echo "translations: every text translated"
