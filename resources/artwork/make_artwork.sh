#!/usr/bin/env bash
# Draws the setup's artwork and the viewer's icons and toolbar skins with
# ImageMagick. The results are committed; run this only to change them.
# Usage: resources/artwork/make_artwork.sh
set -euo pipefail
resources=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Glyphs in a 48 x 48 box; P, Q and D are the main, light and dark colours.
glyph() {
    local name=$1 P=$2 Q=$3 D=$4
    case $name in
    photo) echo "fill $Q stroke $D stroke-width 2 roundrectangle 3,7 45,41 4,4
        fill #9fd4ff stroke none rectangle 7,11 41,37 fill #ffd23f circle 33,18 33,22
        fill $P polygon 7,37 18,21 26,30 31,25 41,37" ;;
    folder) echo "fill $Q stroke $D stroke-width 2 path 'M4,12 L4,40 L44,40 L44,15 L22,15 L18,9 L6,9 Z'
        fill $P path 'M4,40 L10,21 L46,21 L42,40 Z'" ;;
    save) echo "fill $P stroke $D stroke-width 2 roundrectangle 6,6 42,42 3,3
        fill white rectangle 13,8 35,20 fill $Q rectangle 13,27 35,40" ;;
    previous) echo "fill $P stroke $D stroke-width 2 polygon 33,7 11,24 33,41" ;;
    next) echo "fill $P stroke $D stroke-width 2 polygon 15,7 37,24 15,41" ;;
    zoom_in) echo "fill $Q stroke $D stroke-width 4 circle 20,20 20,33 stroke-width 7 line 30,30 43,43
        stroke $P stroke-width 4 line 13,20 27,20 line 20,13 20,27" ;;
    zoom_out) echo "fill $Q stroke $D stroke-width 4 circle 20,20 20,33 stroke-width 7 line 30,30 43,43
        stroke $P stroke-width 4 line 13,20 27,20" ;;
    rotate) echo "fill none stroke $P stroke-width 6 path 'M14,16 A15,15 0 1 0 36,14'
        fill $D stroke none polygon 4,10 22,8 14,24" ;;
    thumbnails) echo "fill $P stroke $D stroke-width 2 rectangle 5,5 21,21 rectangle 27,5 43,21
        rectangle 5,27 21,43 rectangle 27,27 43,43" ;;
    info) echo "fill $P stroke $D stroke-width 2 circle 24,24 24,4
        fill white stroke none circle 24,13 24,16.5 rectangle 20.5,20 27.5,37" ;;
    audio) echo "fill $P stroke $D stroke-width 2 ellipse 15,37 8,6 0,360 ellipse 35,33 8,6 0,360
        fill $D stroke none rectangle 21,9 24,37 rectangle 41,5 44,33 polygon 21,9 44,4 44,11 21,16" ;;
    video) echo "fill $D stroke none roundrectangle 3,7 45,41 3,3
        fill white rectangle 6,10 10,14 rectangle 6,18 10,22 rectangle 6,26 10,30 rectangle 6,34 10,38
        rectangle 38,10 42,14 rectangle 38,18 42,22 rectangle 38,26 42,30 rectangle 38,34 42,38
        fill $P rectangle 13,10 35,38" ;;
    slideshow) echo "fill $Q stroke $D stroke-width 2 roundrectangle 4,6 44,34 3,3
        fill $P stroke none polygon 19,12 19,28 32,20 stroke $D stroke-width 3 line 24,34 24,42 line 14,43 34,43" ;;
    print) echo "fill white stroke $D stroke-width 2 rectangle 13,4 35,18
        fill $P roundrectangle 4,16 44,34 3,3 fill white rectangle 13,27 35,44" ;;
    paint) echo "fill $P stroke $D stroke-width 2 polygon 8,40 12,28 34,6 42,14 20,36
        fill $Q polygon 8,40 12,28 20,36" ;;
    capture) echo "fill none stroke $D stroke-width 3 stroke-dasharray 5,3 rectangle 5,9 43,39
        stroke $P stroke-width 3 stroke-dasharray none line 24,16 24,32 line 16,24 32,24" ;;
    install) echo "fill #3aa655 stroke #1d5a2c stroke-width 2 polygon 30,22 44,22 44,34 48,34 37,47 26,34 30,34" ;;
    esac
}

# render NAME SIZE P Q D OUT: one glyph, drawn at four times the size and scaled down.
render() {
    local big=$(($2 * 4))
    convert -size ${big}x${big} xc:none -draw "scale $(echo "scale=4; $big / 48" | bc),$(echo "scale=4; $big / 48" | bc) $(glyph "$1" "$3" "$4" "$5")" \
        -resize "$2x$2" "$6"
}

# Icons with 48, 32 and 16 pixel images (SIZES overrides; ICON_TYPE picks ImageMagick's
# image type); BMP entries, so every release reads them.
icon() {
    local out=$1
    shift
    local images=()
    for size in ${SIZES:-48 32 16}; do
        convert -size ${size}x${size} xc:none "$work/icon_$size.png"
        for name in "$@"; do
            render "$name" $size "#2f7fd8" "#e8f1fb" "#1b3a5c" "$work/g.png"
            convert "$work/icon_$size.png" "$work/g.png" -composite "$work/icon_$size.png"
        done
        images+=("$work/icon_$size.png")
    done
    convert "${images[@]}" ${ICON_TYPE:+-type "$ICON_TYPE"} "$out"
}

# Viewer icons in resource order: the positions 0, 7, 8 and 9 are part of the contract.
n=0
for name in photo folder slideshow print paint capture info thumbnails audio video; do
    icon "$resources/payload/icons/$(printf '%02d' $n)_$name.ico" $name
    n=$((n + 1))
done
# The setup's own icon without the 48-pixel image, which only large icon views show, and
# in 256 colours with a transparency mask: 11.4 KB less of the setup's size.
SIZES="32 16" ICON_TYPE=PaletteBilevelAlpha icon "$resources/artwork/setup.ico" photo install
# Their palettes hold only the colours in use (ImageMagick writes 256 entries).
python3 "$(dirname "$0")/trim_palette.py" "$resources/artwork/setup.ico"

# Toolbar skins: ten buttons in one strip per skin, in the viewer's button order.
skin() {
    local out=$1 size=$2 P=$3 Q=$4 D=$5 buttons=()
    local i=0
    for name in folder save previous next zoom_in zoom_out rotate rotate thumbnails info; do
        render $name "$size" "$P" "$Q" "$D" "$work/b$i.png"
        # The second rotate button turns the other way.
        [ $i = 7 ] && convert "$work/b$i.png" -flop "$work/b$i.png"
        buttons+=("$work/b$i.png")
        i=$((i + 1))
    done
    convert -background none "${buttons[@]}" +append -strip "PNG32:$out"
}
skins=$resources/payload/files/Toolbars
skin "$skins/Tavrin_16.png" 16 "#3f9a3a" "#e2f4dc" "#1f4a1c"
skin "$skins/Marlbeck_24.png" 24 "#c0682a" "#f6e3c8" "#5a2f12"
skin "$skins/gnome-colors-wise_32.png" 32 "#3a7fb0" "#dbe9f4" "#1c3e57"
skin "$skins/gnome-colors-human_48.png" 48 "#e07b24" "#fbe6cf" "#6b3810"

# The banner above three wizard pages: 59 x 19 dialog units at 8-point MS Sans Serif. With
# 256 colours in a palette it looks the same and takes half the bytes of true colour.
render photo 24 "#2f7fd8" "#e8f1fb" "#1b3a5c" "$work/banner_photo.png"
convert -size 31x88 gradient:"#2f7fd8"-"#1b3a5c" -rotate 90 \
    "$work/banner_photo.png" -geometry +3+3 -composite \
    -font DejaVu-Sans-Bold -pointsize 11 -fill white -annotate +29+20 "Fotoquill" \
    -alpha off +dither -colors 256 -type Palette "BMP3:$resources/artwork/banner.bmp"
python3 "$(dirname "$0")/trim_palette.py" "$resources/artwork/banner.bmp"
