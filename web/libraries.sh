#!/usr/bin/env bash
# Builds the libraries the game needs for WebAssembly from Debian's own source
# packages (header-only ones are copied from the installed Debian packages),
# into one prefix in the cache folder, and prints that prefix:
#   web/libraries.sh CACHE_DIR
# Each library is built once per recipe; later runs only check the stamps.
# Nothing is fetched from anywhere but the machine's own Debian mirror.
set -euo pipefail
cache=$1
prefix=$cache/prefix
mkdir -p "$cache/src" "$cache/work" "$prefix"
jobs=${DRESSUP_JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's emscripten keeps its node modules there

# package, then the CMake options of its build (empty for header-only ones).
recipes=(
  "libsdl2|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF"
  "libsdl2-image|-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
-DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
-DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
-DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
-DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_SAMPLES=OFF"
  "freetype|-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
-DFT_DISABLE_BROTLI=ON"
  "libsdl2-ttf|-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  "libsdl2-mixer|-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
-DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
-DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF"
  "mbedtls|-DENABLE_PROGRAMS=OFF -DENABLE_TESTING=OFF -DUSE_SHARED_MBEDTLS_LIBRARY=OFF \
-DMBEDTLS_FATAL_WARNINGS=OFF"
  "nlohmann-json3|-DJSON_BuildTests=OFF -DJSON_Install=ON"
)
# Header-only libraries taken as Debian installed them (no build to do).
headers=(/usr/include/tweeny)

stamp_of() {  # the stamp file of one recipe: its options are part of its name
  printf '%s/.built-%s-%s' "$prefix" "$1" "$(printf '%s' "$2" | sha256sum | cut -c1-12)"
}

mkdir -p "$prefix/include"
for h in "${headers[@]}"; do
  [[ -d $prefix/include/$(basename "$h") ]] || cp -r "$h" "$prefix/include/$(basename "$h")"
done

pending=()
for r in "${recipes[@]}"; do
  [[ -e $(stamp_of "${r%%|*}" "${r#*|}") ]] || pending+=("$r")
done
if ((${#pending[@]} == 0)); then
  echo "$prefix"
  exit 0
fi

# A private apt set-up that adds deb-src lines for the mirrors the machine
# already uses, so that the system's own apt configuration stays untouched.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f ]] || continue
    awk 'function flush() { if (types ~ /deb/ && uris != "") { n = split(suites, s, " ");
           for (i = 1; i <= n; i++) printf "deb-src %s%s %s %s\n", key, uris, s[i], comps }
           types = uris = suites = comps = key = "" }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { types = $0 } /^URIs:/ { uris = $2 }
         /^Suites:/ { $1 = ""; suites = $0 } /^Components:/ { $1 = ""; comps = $0 }
         /^Signed-By:/ { key = "[signed-by=" $2 "] " }
         END { flush() }' "$f"
  done
  grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed 's/^deb /deb-src /' || true
} | sort -u >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root" -q)
echo "Reading Debian's source package lists" >&2
apt-get "${apt_opts[@]}" update >&2

for r in "${pending[@]}"; do
  package=${r%%|*}
  options=${r#*|}
  src=$cache/src/$package
  if [[ ! -d $src ]] || ! ls -d "$src"/*/ >/dev/null 2>&1; then
    rm -rf "$src"
    mkdir -p "$src"
    echo "Fetching the Debian source package $package" >&2
    (cd "$src" && apt-get "${apt_opts[@]}" source "$package" >&2)
  fi
  tree=$(ls -d "$src"/*/ | head -1)
  build=$cache/work/$package
  rm -rf "$build"
  echo "Building $package for WebAssembly" >&2
  # shellcheck disable=SC2086  # the options are words
  emcmake cmake -S "$tree" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -Dfreetype_DIR="$prefix/lib/cmake/freetype" \
    $options >"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
  rm -rf "$build"
  touch "$(stamp_of "$package" "$options")"
done
echo "$prefix"
