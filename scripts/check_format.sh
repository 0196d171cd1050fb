#!/usr/bin/env bash
# Fails when a source is not laid out as .clang-format says. With --fix it lays them out instead.
source "$(dirname "$0")/setup.sh"

mode=(--dry-run --Werror)
if [[ ${1:-} == --fix ]]; then
    mode=(-i)
fi
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "${ZARVO_JOBS:-$(nproc)}" -n 40 clang-format-19 "${mode[@]}"
echo "The format is in order."
