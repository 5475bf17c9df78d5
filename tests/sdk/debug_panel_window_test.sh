#!/usr/bin/env bash
# The debug panel and the debug console in a real window on a virtual X display: the window test of
# sdk_tests taps the openers and keeps the window's pictures in the artifacts folder.
# usage: debug_panel_window_test.sh SDK_TESTS ARTIFACTS
set -u
tests="$1" artifacts="$2"
needs=""
. "$(dirname "${BASH_SOURCE[0]}")/../app/virtual_display.sh"
"$tests" --gtest_also_run_disabled_tests --gtest_filter='DebugPanelWindowTest.*'
