#!/usr/bin/env bash
# Builds the packages of BUILD_DIR, installs them into a throwaway root and checks them there.
set -euo pipefail

build_dir=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "packages-test: $*" >&2; exit 1; }

# Built from the current tree: the game and the service must be up to date.
cmake --build "$build_dir" --target quorvex quorvex-service -j 2 >/dev/null
(cd "$build_dir" && cpack -G DEB -B "$work/packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
game_deb=$(ls "$work"/packages/quorvex_*.deb)
service_deb=$(ls "$work"/packages/quorvex-service_*.deb)

# lintian: warnings are allowed, errors are not.
lintian --tag-display-limit 0 "$game_deb" "$service_deb" >"$work/lintian.log" 2>&1 || true
if grep -q '^E:' "$work/lintian.log"; then cat "$work/lintian.log"; fail "lintian reports errors"; fi

root="$work/root"
mkdir -p "$root"
dpkg -x "$game_deb" "$root"
dpkg -x "$service_deb" "$root"

for file in usr/games/quorvex usr/share/quorvex/assets/scenes/MainGame.json usr/share/applications/quorvex.desktop \
            usr/share/icons/hicolor/128x128/apps/quorvex.png usr/share/metainfo/org.quorvex.Quorvex.metainfo.xml \
            usr/bin/quorvex-service usr/share/quorvex-service/missions.json \
            usr/lib/systemd/system/quorvex-service.service usr/share/doc/quorvex/copyright \
            usr/share/doc/quorvex-service/copyright; do
  [ -e "$root/$file" ] || fail "the packages install no /$file"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quorvex.Quorvex.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli refuses the metainfo"; }

# The unit, as systemd reads it in the root (which gets the host's targets the unit names).
unit="$root/usr/lib/systemd/system/quorvex-service.service"
for setting in "User=quorvex-service" "StateDirectory=quorvex-service" "ProtectSystem=strict" "NoNewPrivileges=yes" \
               "PrivateTmp=yes" "ExecStart=/usr/bin/quorvex-service " "--tasks /usr/share/quorvex-service/missions.json"; do
  grep -qF -- "$setting" "$unit" || fail "the unit has no $setting"
done
mkdir -p "$root/lib/systemd/system"
cp -a /lib/systemd/system/*.target /lib/systemd/system/*.slice "$root/lib/systemd/system/"
verified=$(systemd-analyze verify --root="$root" /usr/lib/systemd/system/quorvex-service.service 2>&1) ||
  fail "systemd-analyze verify: $verified"
[ -z "$verified" ] || fail "systemd-analyze verify: $verified"

# The maintainer scripts create the service's own user.
dpkg-deb -e "$service_deb" "$work/control"
grep -q "adduser --system --group" "$work/control/postinst" || fail "postinst creates no system user"
grep -q "quorvex-service" "$work/control/postinst" || fail "postinst names another user"

# The installed game finds its installed assets from another folder: the script exists only there.
printf 'wait 2\nscreenshot installed.png\n' >"$root/usr/share/quorvex/assets/scripts/installed-check.txt"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && env -u QV_ASSETS "$root/usr/games/quorvex" --headless --script installed-check.txt \
   --report report.json --output shots >"$work/game.log" 2>&1) || { cat "$work/game.log"; fail "the installed game failed"; }
[ -s "$work/elsewhere/shots/installed.png" ] || { cat "$work/game.log"; fail "the installed game took no screenshot"; }
[ -s "$work/elsewhere/report.json" ] || fail "the installed game wrote no report"
echo "packages-test: $(basename "$game_deb") and $(basename "$service_deb") install and run"
