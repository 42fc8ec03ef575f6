# SPDX-License-Identifier: GPL-3.0-or-later
# The window's points (window-points.txt beside this file) as shell
# variables, one a row: drop_start="47 471", track_drag_path="260 250 ...".
# Source this file.

while read -r _point_name _point_values; do
    case "$_point_name" in '' | '#'*) continue ;; esac
    printf -v "$_point_name" '%s' "$_point_values"
done <"$(dirname "${BASH_SOURCE[0]}")/window-points.txt"
unset _point_name _point_values
