# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's index.html with the size of each of the program's files
# as it is, which the progress bar counts the download against
# (load-progress.js): a server that compresses them announces only the
# compressed size.
#   cmake -DPAGE=<src/web/index.html> -DSITE=<site folder> -P write-page.cmake
set(program_files "")
foreach(file IN ITEMS zumbelat.js zumbelat.wasm)
    file(SIZE ${SITE}/${file} bytes)
    list(APPEND program_files "${file}:${bytes}")
endforeach()
list(JOIN program_files " " program_files)
configure_file(${PAGE} ${SITE}/index.html @ONLY)
