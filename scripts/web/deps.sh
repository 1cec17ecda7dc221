#!/usr/bin/env bash
# Builds the libraries the web build links from Debian's source packages, with Emscripten,
# into build/web-deps/prefix. Emscripten's own ports download from outside, so every library
# comes from the configured Debian archive at a pinned version. The result is cached by a hash
# of this script: a second run with the same script does nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT="$PWD"
DEPS="$ROOT/build/web-deps"
PREFIX="$DEPS/prefix"
SRC="$DEPS/src"
STAMP="$PREFIX/.stamp"
JOBS="${LT_WEB_JOBS:-6}"

# Source package = pinned Debian version. Changing a version changes this script, and so
# its hash, which rebuilds everything.
SOURCES=(
  "zlib=1:1.2.13.dfsg-1"
  "libpng1.6=1.6.39-2+deb12u5"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-image=2.6.3+dfsg-1"
  "sqlite3=3.40.1-2+deb12u2"
  "libogg=1.3.5-3"
  "libvorbis=1.3.7-1"
)

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
HASH="$({ cat "$0"; emcc --version 2>/dev/null | head -1; } | sha256sum | cut -c1-16)"
# A copy of a finished prefix is kept outside the work tree too, so that a fresh checkout on the
# same machine (CI's) does not build the libraries again.
CACHE_ROOT="${LT_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/looptroupe}"
CACHED="$CACHE_ROOT/web-deps-$HASH"
keep_copy() {
  if mkdir -p "$CACHE_ROOT" 2>/dev/null; then
    rm -rf "$CACHED.tmp" && cp -a "$PREFIX" "$CACHED.tmp" && rm -rf "$CACHED" && mv "$CACHED.tmp" "$CACHED" ||
      echo "web-deps: could not keep a copy in $CACHE_ROOT (not needed)" >&2
  fi
}
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$HASH" ]; then
  [ -f "$CACHED/.stamp" ] || keep_copy
  echo "web-deps: up to date ($PREFIX)"
  exit 0
fi
if [ -z "${LT_WEB_DEPS_ONLY:-}" ] && [ -f "$CACHED/.stamp" ] && [ "$(cat "$CACHED/.stamp")" = "$HASH" ]; then
  rm -rf "$PREFIX"
  mkdir -p "$DEPS"
  cp -a "$CACHED" "$PREFIX"
  echo "web-deps: reused $CACHED"
  exit 0
fi

# Old Emscripten releases only know how to pass the newer Node's experimental fetch off as
# a browser's; its configure checks run the programs they build under Node.
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif sudo -n true 2>/dev/null; then sudo -n "$@"; else
    echo "web-deps: needs root or sudo for: $*" >&2
    return 1
  fi
}

# apt-get source needs a deb-src entry for the archive already configured for binaries.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return 0; fi
  local list=/etc/apt/sources.list.d/looptroupe-web-src.sources
  local uris suites
  uris="$(grep -h '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | cut -d' ' -f2-)"
  suites="$(grep -h '^Suites:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | cut -d' ' -f2-)"
  uris="${uris:-http://deb.debian.org/debian}"
  suites="${suites:-bookworm bookworm-updates}"
  echo "web-deps: adding a deb-src entry ($uris $suites) in $list" >&2
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uris" "$suites" | as_root tee "$list" >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

fetch_sources() {
  mkdir -p "$SRC"
  local need=()
  for s in "${SOURCES[@]}"; do
    local pkg="${s%%=*}" ver="${s#*=}"
    local upstream="${ver#*:}"
    upstream="${upstream%-*}"
    [ -d "$SRC/$pkg-$upstream" ] || need+=("$s")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  ensure_deb_src
  echo "web-deps: apt-get source ${need[*]}" >&2
  (cd "$SRC" && apt-get source -qq "${need[@]}" 2>&1 | grep -v '^W: Download is performed unsandboxed' >&2 || true)
  for s in "${need[@]}"; do
    local pkg="${s%%=*}" ver="${s#*=}"
    local upstream="${ver#*:}"
    upstream="${upstream%-*}"
    [ -d "$SRC/$pkg-$upstream" ] || { echo "web-deps: apt-get source $s did not unpack" >&2; exit 1; }
  done
}

srcdir() {
  local pkg="$1"
  for s in "${SOURCES[@]}"; do
    if [ "${s%%=*}" = "$pkg" ]; then
      local ver="${s#*=}"
      ver="${ver#*:}"
      echo "$SRC/$pkg-${ver%-*}"
      return
    fi
  done
}

CFLAGS_WEB="-O2"
cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  echo "web-deps: building $name" >&2
  local b="$DEPS/obj/$name"
  rm -rf "$b"
  emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$CFLAGS_WEB" -DCMAKE_CXX_FLAGS="$CFLAGS_WEB" "$@" >"$b.log" 2>&1 ||
    { tail -40 "$b.log" >&2; exit 1; }
  cmake --build "$b" -j "$JOBS" >>"$b.log" 2>&1 || { tail -40 "$b.log" >&2; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -40 "$b.log" >&2; exit 1; }
}

build_zlib() {
  echo "web-deps: building zlib" >&2
  local dir b="$DEPS/obj/zlib"
  dir="$(srcdir zlib)"
  rm -rf "$b" && mkdir -p "$b"
  [ -f "$dir/zconf.h" ] || mv "$dir/zconf.h.included" "$dir/zconf.h"  # after a CMake run
  # Debian's zlib source drops the files its CMake list names for Windows; the library is a
  # handful of C files.
  local objs=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    emcc $CFLAGS_WEB -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$dir/$f.c" -o "$b/$f.o" >>"$b.log" 2>&1 ||
      { tail -40 "$b.log" >&2; exit 1; }
    objs+=("$b/$f.o")
  done
  emar rcs "$PREFIX/lib/libz.a" "${objs[@]}"
  cp "$dir/zlib.h" "$dir/zconf.h" "$PREFIX/include/"
}

build_sqlite() {
  echo "web-deps: building sqlite3" >&2
  local dir b="$DEPS/obj/sqlite3"
  dir="$(srcdir sqlite3)"
  rm -rf "$b" && mkdir -p "$b"
  # The Debian source is the full tree; its amalgamation is generated by a native build.
  (cd "$b" && "$dir/configure" --disable-tcl >"$b.log" 2>&1 && make -j "$JOBS" sqlite3.c sqlite3.h >>"$b.log" 2>&1) ||
    { tail -40 "$b.log" >&2; exit 1; }
  # One thread, no WAL (it needs shared memory), no extension loading in the page.
  emcc $CFLAGS_WEB -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o" >>"$b.log" 2>&1 || { tail -40 "$b.log" >&2; exit 1; }
  emar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$dir/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null || cp "$b/sqlite3.h" "$PREFIX/include/"
}


# Independent chains build side by side: Emscripten's configure checks are slow one by one.
chain_png_freetype() {
build_zlib
cmake_lib libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
}
chain_sdl() {
  cmake_lib SDL2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
sdl_ttf() {
cmake_lib SDL2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
}
sdl_image() {
cmake_lib SDL2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
}
# libogg's and libvorbis's CMake checks for integer sizes fail under Emscripten's compiler
# wrapper; both libraries are a few C files with one generated header.
chain_vorbis() {
  echo "web-deps: building ogg and vorbis" >&2
  local ogg vorbis b="$DEPS/obj/vorbis"
  ogg="$(srcdir libogg)"
  vorbis="$(srcdir libvorbis)"
  rm -rf "$b" && mkdir -p "$b/include/ogg" "$PREFIX/include/ogg" "$PREFIX/include/vorbis"
  cat >"$b/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
  cp "$ogg/include/ogg/ogg.h" "$ogg/include/ogg/os_types.h" "$b/include/ogg/config_types.h" "$PREFIX/include/ogg/"
  cp "$vorbis/include/vorbis/"*.h "$PREFIX/include/vorbis/"
  local inc=(-I"$PREFIX/include" -I"$vorbis/lib")
  compile_into() {
    local lib="$1"
    shift
    local objs=()
    for f in "$@"; do
      local o="$b/$(basename "$lib" .a)-$(basename "$f" .c).o"
      emcc $CFLAGS_WEB "${inc[@]}" -c "$f" -o "$o" >>"$b.log" 2>&1 || { tail -40 "$b.log" >&2; exit 1; }
      objs+=("$o")
    done
    emar rcs "$PREFIX/lib/$lib" "${objs[@]}"
  }
  compile_into libogg.a "$ogg/src/bitwise.c" "$ogg/src/framing.c"
  local core=()
  for f in mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 \
    res0 mapping0 registry codebook sharedbook lookup bitrate; do
    core+=("$vorbis/lib/$f.c")
  done
  compile_into libvorbis.a "${core[@]}"
  compile_into libvorbisfile.a "$vorbis/lib/vorbisfile.c"
}
run_together() {
  local pids=() failed=0
  for f in "$@"; do
    "$f" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  [ "$failed" -eq 0 ] || { echo "web-deps: a library failed to build (logs in $DEPS/obj)" >&2; exit 1; }
}
fetch_sources
if [ -n "${LT_WEB_DEPS_ONLY:-}" ]; then  # rebuild just the named steps (while porting one)
  mkdir -p "$PREFIX/lib" "$PREFIX/include" "$DEPS/obj"
  for f in $LT_WEB_DEPS_ONLY; do "$f"; done
  exit 0
fi
rm -rf "$PREFIX" "$DEPS/obj"
mkdir -p "$PREFIX/lib" "$PREFIX/include" "$DEPS/obj"
run_together chain_sdl build_sqlite chain_vorbis chain_png_freetype
run_together sdl_ttf sdl_image

echo "$HASH" >"$STAMP"
echo "web-deps: built into $PREFIX" >&2
keep_copy
