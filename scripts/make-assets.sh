#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures with ImageMagick and writes them into assets/.
# Every picture is drawn at $scale times its final size and then shrunk, which
# gives smooth edges at the tiny sizes the program shows them at.
#
# Usage: scripts/make-assets.sh [output-folder]   (default: assets/ of the repo)
set -euo pipefail

readonly convert=/usr/bin/convert   # /usr/local/bin/convert is something else
readonly scale=4

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="${1:-$repo_root/assets}"
mkdir -p "$out_dir"

# The program decodes JPEGs itself and expects plain baseline RGB files.
jpeg_options=(-strip -interlace none -sampling-factor 2x2 -colorspace sRGB
              -type TrueColor -quality 92)
# BMP3 with TrueColor and no alpha is the classic 24-bit uncompressed bitmap.
bmp_options=(-strip -alpha off -colorspace sRGB -type TrueColor -compress None)

# A small linear congruential generator, so that the "random" grass is the
# same on every run and with every bash version.
random_state=20240611
next_random() { # next_random LIMIT -> sets $random_value in [0, LIMIT)
    random_state=$(( (random_state * 1103515245 + 12345) % 2147483648 ))
    random_value=$(( (random_state / 65536) % $1 ))
}

draw_ground() {
    local width=728 height=65
    local big_w=$((width * scale)) big_h=$((height * scale))
    local grass_top=17           # where the solid green starts, in final pixels: the
                                 # yellow captions over the strip need grass behind them
    local haze_top=3             # white above this line, pale green haze below

    # Blades are thin leaning triangles; three layers (pale far, middle,
    # dark near) give the turf some depth. Units are canvas pixels.
    local blades=""
    local x base_y tip_x tip_y half_base colour
    local -a pale_colours=('#9fdb7c' '#8fd06b' '#a8e088')
    local -a mid_colours=('#5fb13c' '#6cbf47' '#57a737' '#78c852')
    local -a near_colours=('#3f8a27' '#4a9a2f' '#37791f' '#2f6c1a' '#55a83a')
    local layer
    for layer in pale mid near; do
        x=0
        while (( x < big_w + 8 )); do
            next_random 4; half_base=$(( 3 + random_value * 2 ))
            next_random 15; tip_x=$(( x + (random_value - 7) * scale ))
            case $layer in
                pale) base_y=$(( (grass_top + 1) * scale ))
                      next_random 5; tip_y=$(( (grass_top - 8 - random_value) * scale ))
                      next_random 3; colour=${pale_colours[$random_value]} ;;
                mid)  base_y=$(( (grass_top + 3) * scale ))
                      next_random 8; tip_y=$(( (grass_top - 3 - random_value) * scale ))
                      next_random 4; colour=${mid_colours[$random_value]} ;;
                near) next_random 24; base_y=$(( (grass_top + 8 + random_value) * scale ))
                      next_random 6; tip_y=$(( base_y - (7 + random_value) * scale ))
                      next_random 5; colour=${near_colours[$random_value]} ;;
            esac
            blades+="fill $colour polygon $((x - half_base)),$base_y $tip_x,$tip_y $((x + half_base)),$base_y "
            if [[ $layer == near ]]; then
                next_random 6; x=$(( x + (1 + random_value) * scale ))
            else
                next_random 3; x=$(( x + 4 + random_value * 3 ))
            fi
        done
    done

    "$convert" -size "${big_w}x${big_h}" xc:white \
        \( -size "${big_w}x$(( (grass_top - haze_top) * scale ))" gradient:'white-#e3f1d6' \) \
            -geometry "+0+$(( haze_top * scale ))" -composite \
        \( -size "${big_w}x$(( (height - grass_top) * scale ))" gradient:'#62b83f-#2c6b1b' \) \
            -geometry "+0+$(( grass_top * scale ))" -composite \
        -stroke none -draw "$blades" \
        -filter Triangle -resize "${width}x${height}!" \
        "${jpeg_options[@]}" "JPG:$out_dir/ground.jpg"
}

# The shapes below are written in final-picture pixels; "scale" in the drawing
# program maps them onto the big canvas.
draw_airplane() {
    local width=55 height=23
    local shapes="
        scale $scale,$scale
        stroke-linejoin round
        stroke-width 0.6

        # tail fin, swept back, at the left
        stroke '#535a62' fill '#9aa1a9'
        path 'M 5,11 L 3.2,2.2 L 7.6,2.2 L 17.5,11 Z'

        # far-side horizontal tail, a thin sliver behind the body
        fill '#7f868e'
        path 'M 2.5,12.4 L 9,12.2 L 13,13.4 L 6.5,14.2 Z'

        # jet nozzle peeking out behind the body
        stroke none fill '#4a5057'
        path 'M 2.6,10.9 L 5,10.7 L 5,12.4 L 2.6,12.1 Z'

        # fuselage: long body, rounded pointed nose on the right
        stroke '#535a62' fill '#b4bac1'
        path 'M 4.5,10.6 L 43,10 C 48.5,10 52.5,12 54.3,13.6 C 52.5,15.3 49,16.3 44,16.3 L 15,16.3 C 10,16.3 6.5,14.2 4.5,12.2 Z'

        # lower half in shade, upper edge catching light
        stroke none fill '#969da5'
        path 'M 10,14.4 L 47,14.4 C 50,14.4 52.5,14 53.6,13.9 C 52,15.4 48.5,16 44,16 L 15,16 C 12.5,16 11,15.3 10,14.4 Z'
        fill '#d3d7dc'
        path 'M 8,11.2 L 42,10.7 C 45,10.7 47,11 48.5,11.5 L 8,11.9 Z'

        # swept wing reaching back and down from the middle of the body
        stroke '#4c5259' fill '#80878f'
        path 'M 37,14 L 27,14 L 16.5,20.8 L 22,20.8 Z'

        # cockpit canopy near the nose
        stroke '#2a3b50' fill '#3d6690'
        path 'M 39.4,10.4 C 41,6.9 46.2,7 49.2,10.8 Z'
        stroke none fill '#a9c8e6'
        path 'M 41.6,9.5 C 42.6,8.1 44.9,8 46.2,9.1 L 43.4,9.6 Z'
    "
    "$convert" -size "$((width * scale))x$((height * scale))" xc:white \
        -draw "$shapes" \
        -filter Box -resize "${width}x${height}!" \
        "${bmp_options[@]}" "BMP3:$out_dir/airplane.bmp"
}

draw_gun() {
    local width=62 height=45
    # The near wheel turns about (25, 33.5) with radius 10.5, touching the
    # bottom edge; circles below are given as centre and a point on the rim.
    # Its ten spokes are 8.9 long, turned 9 degrees so none lies flat.
    local spokes
    spokes=$(awk 'BEGIN {
        for (a = 9; a < 360; a += 36) {
            t = a * atan2(0, -1) / 180
            printf "line 25,33.5 %.2f,%.2f\n", 25 + 8.9 * cos(t), 33.5 + 8.9 * sin(t)
        }
    }')

    local shapes="
        scale $scale,$scale
        stroke-linejoin round

        # far wheel peeking out behind, so the gun stands on two wheels
        stroke '#3a332c' stroke-width 1.8 fill '#a77c4a'
        circle 28,32.3 28,41.9

        # trail: the carriage leg running back to the ground, ending in a spade
        stroke '#2f3620' stroke-width 0.7 fill '#66743f'
        path 'M 28,30.5 L 22.5,27 L 2,39.8 L 1.2,43.6 L 5,43.6 Z'
        fill '#4f5a30'
        path 'M 1.2,43.6 L 0.8,40.6 L 3.4,39.4 L 5,43.6 Z'

        # barrel, drawn level and then tilted up-right about its trunnion
        push graphic-context
            translate 25,25.5
            rotate -35
            stroke '#1f2428' stroke-width 0.7 fill '#4d555d'
            path 'M -7,-4 L 33,-2.5 L 33,2.5 L -7,4 C -9.2,3 -9.2,-3 -7,-4 Z'
            rectangle 31.5,-3.2 35.2,3.2
            rectangle 7,-4.3 10,4.3
            stroke none fill '#8e979f'
            path 'M -6,-2.9 L 31,-1.7 L 31,-0.9 L -6,-1.6 Z'
            fill '#1a1d20'
            rectangle 34.9,-1.5 35.4,1.5
        pop graphic-context

        # cradle holding the barrel on top of the axle
        stroke '#2f3620' stroke-width 0.7 fill '#737f48'
        path 'M 17.5,28 L 23,21.5 L 31.5,25 L 30,30 Z'

        # near wheel: iron tyre around a wooden wheel with spokes and hub
        stroke '#262320' stroke-width 1.8 fill '#c99a60'
        circle 25,33.5 25,43.1
        stroke '#6b4420' stroke-width 1.1 fill none
        circle 25,33.5 25,41.7
        stroke-width 1.2
        $spokes
        stroke '#262320' stroke-width 0.6 fill '#4a4540'
        circle 25,33.5 25,36.1
        stroke none fill '#9a948c'
        circle 25,33.5 25,34.4
    "
    "$convert" -size "$((width * scale))x$((height * scale))" xc:white \
        -draw "$shapes" \
        -filter Box -resize "${width}x${height}!" \
        "${jpeg_options[@]}" "JPG:$out_dir/gun.jpg"
}

draw_ground
draw_airplane
draw_gun
