# Shared by the real-window tests (sourced, not run): measures of screenshots
# and the screens they recognise.

# ImageMagick's own tools, not a stand-in that may shadow them on PATH.
IM=/usr/bin
[[ -x $IM/convert && -x $IM/import ]] || { echo "FAIL: ImageMagick is not installed"; exit 1; }

# Measures of a region of a screenshot, as fractions 0..1.
# region png WxH+X+Y fx-expression -> the mean of the expression over the region
region() {
  $IM/convert "$1" -crop "$2" +repage -fx "$3" -format '%[fx:mean]' info:
}
mean_rgb() {  # png WxH+X+Y -> "r g b"
  $IM/convert "$1" -crop "$2" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}
white() { region "$1" "$2" 'r>0.9&&g>0.9&&b>0.9'; }
black() { region "$1" "$2" 'r<0.06&&g<0.06&&b<0.06'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# is_title png: the three white menu rows and the cursor beside NEW GAME only.
is_title() { title_cursor_at "$1" 166; }
# title_cursor_at png ROW: the three menu rows, the cursor beside the row at
# ROW (166, 194 or 222) and beside no other.
title_cursor_at() {
  local row
  above "$(white "$1" 150x24+150+166)" 0.05 && above "$(white "$1" 150x24+150+194)" 0.05 &&
    above "$(white "$1" 150x24+150+222)" 0.05 || return 1
  for row in 166 194 222; do
    if [[ $row -eq $2 ]]; then above "$(white "$1" 16x24+134+$row)" 0.03 || return 1
    else ! above "$(white "$1" 16x24+134+$row)" 0.01 || return 1; fi
  done
}
