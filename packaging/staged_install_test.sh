#!/usr/bin/env bash
# Installs the build into a staging folder and starts the installed program
# there, as a learner's first start and a start after an update:
#   staged_install_test.sh BUILD_DIR APP_ID MODULE_DIR
# (MODULE_DIR: the module's folder below the prefix, such as lib/brelvox)
# The installed program must find its files by itself (no variables point it
# there), put the learner's files into the user's data folder, never write
# into its installation, and keep the learner's values across an update.
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
module_dir=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install into the staging folder"
}

# The layout the program and the desktop expect.
for f in bin/brelvox "$module_dir/Quenlit_dll.so" "$module_dir/brelvox_audio.so" \
         share/brelvox/Option1.txt share/brelvox/cdu.ini share/brelvox/dict.voc \
         share/brelvox/ZIRIDIVUDDEMO.MDB share/brelvox/intro11.BMP share/brelvox/P1.wav \
         share/brelvox/help \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" \
         "share/icons/hicolor/48x48/apps/$app_id.png"; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ ! -e "$prefix/bin/Quenlit_dll.so" ] || fail "the module lies beside the executable"
[ ! -e "$prefix/bin/brelvox_audio.so" ] || fail "the sound module lies beside the executable"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$work" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate-tree on the installed tree"
  }
fi

# A learner with nothing yet, in a folder that is not the build.
export XDG_DATA_HOME=$work/home/data
export XDG_CONFIG_HOME=$work/home/config
export XDG_CACHE_HOME=$work/home/cache
export TMPDIR=$work
export QT_QPA_PLATFORM=offscreen
export BRELVOX_EXIT_WHEN_SHOWN=1
export BRELVOX_INSTANCE_NAME=brelvox-staged-$$
# Leaks are the other tests' business; at exit here they would only mask the
# result.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cd "$work"

learner=$XDG_DATA_HOME/Morvane/Brelvox
start() {
  timeout 120 "$prefix/bin/brelvox" >"$work/run.log" 2>&1 || {
    cat "$work/run.log" >&2
    fail "the installed program did not start and end cleanly ($1)"
  }
}

touch "$work/before-start"
start "first start"
[ -f "$learner/cdu.ini" ] || fail "the first start made no cdu.ini in $learner"
# Copied from the shipped file, then written by the start itself.
grep -q '^MSI=211271430' "$learner/cdu.ini" || fail "cdu.ini is not the shipped one"
grep -q '^1=53:33N' "$learner/cdu.ini" || fail "the start did not write its initial state"
changed=$(find "$prefix" -newer "$work/before-start" | head -5)
[ -z "$changed" ] || fail "the program wrote into its installation: $changed"

# The learner stores a value; an update replaces every shipped file.
sed -i 's/^GMEM1=.*/GMEM1=Lernboot\r/' "$learner/cdu.ini"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
printf '[Update]\r\nNeu=1\r\n' >>"$prefix/share/brelvox/cdu.ini"

start "second start"
grep -q '^GMEM1=Lernboot' "$learner/cdu.ini" || fail "the second start lost the learner's value"
! grep -q '^\[Update\]' "$learner/cdu.ini" || fail "the shipped cdu.ini overwrote the learner's"
echo "staged install: $prefix, learner's files in $learner"
