# Shared by the end-to-end scripts (sourced): their own time limits (a window to appear, a stopped
# game to end) grow with HADOU4_TEST_TIMEOUT_SCALE, as CTest's limit of every test does
# (tests/support/timeout_scale.cmake), so that a slow or busy machine has room.
time_scale=${HADOU4_TEST_TIMEOUT_SCALE:-1}
if ! [[ $time_scale =~ ^[1-9][0-9]?[0-9]?$ ]]; then
  echo "HADOU4_TEST_TIMEOUT_SCALE is '$time_scale': a whole number from 1 to 999 is needed"
  exit 1
fi

# Prints $1 times the scale.
scaled() {
  echo $(($1 * time_scale))
}
