#!/usr/bin/env bash
# The run set, with all that apt installs for it, holds none of the packages
# that only the tests, the benchmark, packaging, the clean root or fuzzing
# need: a player gets no cross compiler, benchmark library, AppStream tools or
# X server.
# Usage: package_sets.sh SOURCE_DIR
set -euo pipefail
install_deps=$1/scripts/install-deps
mapfile -t run < <(bash "$install_deps" --list run)
mapfile -t others < <(bash "$install_deps" --list dev debroot fuzz)
[ ${#run[@]} -gt 0 ] && [ ${#others[@]} -gt 0 ]

# What "apt-get install --no-install-recommends" brings, every alternative counted.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${run[@]}" | grep -v '^ ' | sort -u)
found=0
for p in "${others[@]}"; do
  if grep -qxF "$p" <<<"$closure"; then
    echo "the run set brings $p"
    found=1
  fi
done
[ "$found" -eq 0 ]
