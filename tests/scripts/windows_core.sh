#!/usr/bin/env bash
# Builds the rules core for 32-bit Windows with the mingw-w64 cross compiler
# and checks that what came out is i386 PE code.
# Usage: windows_core.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROMEL_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build_dir" --target tromel_core
library=$(find "$build_dir" -name 'libtromel_core.a' | head -n 1)
formats=$(i686-w64-mingw32-objdump -f "$library" | sed -n 's/.*file format //p' | sort -u)
echo "$library: $formats"
[ "$formats" = "pe-i386" ]
