#!/usr/bin/env bash
# Builds the Debian package quadrilla_<version>_<arch>.deb in the top folder:
# the program alone, built for Release with Debian's hardening flags in
# build-pkg/, installed below /usr by CPack with its launcher, menu entry,
# icons, AppStream data, manual page, changelog and copyright file.
#   scripts/package.sh
# Compiles under the build lock (scripts/lib/display.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/lib/display.sh
source scripts/lib/report.sh
report_as package

build=build-pkg
# Debian's hardening flags, all of them (bindnow too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DQUADRILLA_BUILD_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
build_lock cmake --build "$build" --target quadrilla quadrilla_data_files
deb=quadrilla_$(program_version "$build/shell/quadrilla")_$(dpkg --print-architecture).deb

rm -f quadrilla_*.deb
rm -rf "$build/cpack"
cpack --config "$build/CPackConfig.cmake" -B "$PWD/$build/cpack" >"$build/cpack.log" ||
  { cat "$build/cpack.log" >&2; exit 1; }
# CPack names the package from the same project() version the program reports.
mv "$build/cpack/$deb" . || fail "cpack made $(ls "$build/cpack"/*.deb), not $deb"
ls -l "$deb"
