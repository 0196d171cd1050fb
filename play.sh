#!/usr/bin/env bash
# Installs what is missing, builds the game, bakes its content and starts it.
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release zarvo bake
exec build/release/bin/zarvo "$@"
