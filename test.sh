#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the content and runs the tests. Arguments go to CTest:
# ./test.sh -R Fielding
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release
run_tests release "$@"
