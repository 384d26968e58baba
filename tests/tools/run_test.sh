#!/usr/bin/env bash
# The tool behind scripts/run, checked with libvips's own commands.
set -euo pipefail
run=$1 demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAILED: $*"; exit 1; }

expect_close() {  # two pictures, and the largest difference allowed
  local field actual expected largest
  for field in format bands width height; do  # vips would stretch one picture to fit the other
    actual=$(vipsheader -f $field "$1")
    expected=$(vipsheader -f $field "$2")
    [[ $actual == "$expected" ]] || fail "$1 has $field $actual, not $expected"
  done
  vips subtract "$1" "$2" signed.v
  vips abs signed.v difference.v
  largest=$(vips max difference.v)
  awk -v most="$3" '{ exit !($1 <= most) }' <<<"$largest" || fail "$1 is not $2"
}

expect_refusal() {  # a part of the sentence, then the tool's arguments
  cp chart.png out.png
  ! "$run" "${@:2}" 2>said || fail "${*:2} succeeded"
  [[ $(wc -l <said) == 1 ]] && grep -qF -- "$1" said || fail "${*:2} said: $(cat said)"
  cmp -s chart.png out.png || fail "${*:2} changed the output"
}

"$run"
cp "$demo/before.png" chart.png
"$run" chart.png 'out[1].TIF' && mv 'out[1].TIF' out.tif
expect_close out.tif "$demo/after.png" 0
"$run" chart.png chart.jpg OPER=4 ALRA=25 GAMC=0

# At every depth the green channel lands in all three, and alpha passes through.
vips extract_band chart.png red.v 0 && vips bandjoin "chart.png red.v" 8.png
vips linear 8.png scaled.v 255.5 3 && vips cast scaled.v whole.v ushort
vips copy whole.v 16.png --interpretation rgb16
vips linear 8.png scaled.v 0.01 0 && vips copy scaled.v 32.tif --interpretation scrgb
for file in 8.png 16.png 32.tif; do
  "$run" $file out-$file OPER=2 BWFI=5
  vips extract_band $file green.v 1 && vips extract_band $file alpha.v 3
  vips bandjoin "green.v green.v green.v alpha.v" expected.v
  expect_close out-$file expected.v "$([[ $file == 16.png ]] && echo 1 || echo 0)"
  vips extract_band out-$file out-alpha.v 3
  expect_close out-alpha.v alpha.v 0
done

# What exceeds white in the host's 16 bits is clamped, not wrapped.
"$run" 16.png bright.png OPER=4 ALRA=0 T01R=1e6 T01G=1e6 T01B=1e6
[[ $(vips getpoint bright.png 100 100) == "65535 65535 65535"* ]] || fail "no clamp"

for file in chart.png chart.jpg out.tif; do
  head -c $(($(stat -c %s $file) * 2 / 3)) $file >cut-$file
  expect_refusal "not a whole" cut-$file out.png
done
vips copy red.v gray.png --interpretation b-w
expect_refusal "cannot be opened" missing.png out.png
expect_refusal "no setting SIZE" chart.png out.png SIZE=3
expect_refusal "must be a number" chart.png out.png ALRA=3px
expect_refusal "must be a whole number" chart.png out.png OPER=1.5
expect_refusal "-30100" chart.png out.png BWFI=9
expect_refusal "-30101" gray.png out.png
expect_refusal "only be written as TIFF" 32.tif out.png
expect_refusal "alpha" 8.png out.jpg
vips colourspace chart.png lab.tif lab
expect_refusal "not RGB" lab.tif out.tif
expect_refusal "cannot be written" chart.png nowhere/out.png
