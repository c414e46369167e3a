#!/usr/bin/env bash
# The layer check over a small tree with arrows that run up, to an unknown folder
# and from one: it must fail and name each of them, no more and no fewer.
# Usage: refuses_fixture.sh CHECK FIXTURE_DIR TABLE EXPECTED_REPORT
set -u
report=$(bash "$1" "$2" "$3")
status=$?
if [ $status -ne 1 ]; then
  echo "the check ended with $status instead of 1 over the fixture:"
  echo "$report"
  exit 1
fi
diff -u "$4" <(echo "$report") || exit 1
echo "the check refused every arrow of the fixture that runs the wrong way"
