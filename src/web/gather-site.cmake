# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the web site so that two versions of it can never mix:
#
#   - the files index.html loads carry a mark of their content in their
#     names (page.<mark>.css; the program's pair shares one mark of both,
#     zumbelat.<mark>.js and zumbelat.<mark>.wasm, since Qt's loader takes
#     them by one name), and index.html names them so. A cache or a proxy
#     that still holds an old file holds it under the old name, which the new
#     page never asks for.
#   - the service worker lists every file with the SHA-256 of its content
#     and keeps them in a cache named by all of those, so that any change to
#     any file is a new worker, and a new version, to the browser.
#
# The page's own files (index.html and every .js and .css beside it) come
# from PAGE_DIR, the program's (zumbelat.js, zumbelat.wasm, qtloader.js) from
# PROGRAM_DIR, and the files that keep their names (the manifest, the icons)
# from PLAIN_DIR. Files of an earlier gathering that the new site no longer
# holds, and their compressed copies, are removed; a file that did not change
# is not written again, so that its compressed copies stay valid.
#
#   cmake -DPAGE_DIR=<dir> -DPROGRAM_DIR=<dir> -DPLAIN_DIR=<dir> -DSITE_DIR=<dir> -P gather-site.cmake
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS PAGE_DIR PROGRAM_DIR PLAIN_DIR SITE_DIR)
    if(NOT ${input})
        message(FATAL_ERROR "gather-site.cmake needs -D${input}=<folder>")
    endif()
endforeach()

set(site_files "")   # the site's files, as the worker lists them
set(worker_list "")  # the worker's list: each file with its SHA-256
set(renamed "")      # each marked file as PLAIN=MARKED, for index.html

# The first 16 hex digits of a SHA-256: the mark a name carries.
macro(mark_of hash out)
    string(SUBSTRING "${hash}" 0 16 ${out})
endmacro()

# Puts SOURCE into the site as NAME (unless it is there already, the same)
# and lists it for the worker.
function(place source name)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY "${SITE_DIR}/${folder}")
    file(COPY_FILE "${source}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
    file(SHA256 "${SITE_DIR}/${name}" hash)
    list(APPEND site_files "${name}")
    string(APPEND worker_list "    ['${name}', '${hash}'],\n")
    set(site_files "${site_files}" PARENT_SCOPE)
    set(worker_list "${worker_list}" PARENT_SCOPE)
endfunction()

# NAME with MARK before its extension: page.css -> page.<mark>.css.
macro(marked_name name mark out)
    string(REGEX REPLACE "^(.*)(\\.[^.]+)$" "\\1.${mark}\\2" ${out} "${name}")
endmacro()

# The page's scripts and style, each under its own mark.
file(GLOB page_files RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*.js" "${PAGE_DIR}/*.css")
list(APPEND page_files "${PROGRAM_DIR}/qtloader.js")
foreach(file IN LISTS page_files)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${PAGE_DIR}" OUTPUT_VARIABLE source)
    cmake_path(GET file FILENAME name)
    file(SHA256 "${source}" hash)
    mark_of("${hash}" mark)
    marked_name("${name}" "${mark}" marked)
    place("${source}" "${marked}")
    list(APPEND renamed "${name}=${marked}")
endforeach()

# The program's pair, under one mark of both.
file(SHA256 "${PROGRAM_DIR}/zumbelat.js" glue_hash)
file(SHA256 "${PROGRAM_DIR}/zumbelat.wasm" module_hash)
string(SHA256 pair_hash "${glue_hash}${module_hash}")
mark_of("${pair_hash}" program_mark)
set(program "zumbelat.${program_mark}")
foreach(extension IN ITEMS js wasm)
    place("${PROGRAM_DIR}/zumbelat.${extension}" "${program}.${extension}")
    list(APPEND renamed "zumbelat.${extension}=${program}.${extension}")
endforeach()

# index.html carries the size of each of the program's files as it is,
# which the progress bar counts the download against (load-progress.js): a
# server that compresses them announces only the compressed size.
set(program_files "")
foreach(file IN ITEMS zumbelat.js zumbelat.wasm)
    file(SIZE "${PROGRAM_DIR}/${file}" bytes)
    list(APPEND program_files "${file}:${bytes}")
endforeach()
list(JOIN program_files " " program_files)
file(READ "${PAGE_DIR}/index.html" page)
string(CONFIGURE "${page}" page @ONLY)

# index.html names the marked files: every mention of a file by its plain
# name, as an attribute's value or a word in one, becomes its marked name, and
# the program's name handed to the page's script, 'zumbelat', the pair's.
foreach(pair IN LISTS renamed)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 plain)
    list(GET pair 1 marked)
    string(REPLACE "." "\\." plain "${plain}")
    string(REGEX REPLACE "([\"' ])${plain}([\"': ])" "\\1${marked}\\2" page "${page}")
endforeach()
string(REPLACE "'zumbelat'" "'${program}'" page "${page}")
file(WRITE "${SITE_DIR}/index.html.new" "${page}")
place("${SITE_DIR}/index.html.new" index.html)
file(REMOVE "${SITE_DIR}/index.html.new")

# The manifest and the icons, under their own names: an installed
# application finds its manifest by its address.
file(GLOB_RECURSE plain_files RELATIVE "${PLAIN_DIR}" "${PLAIN_DIR}/*")
list(SORT plain_files)
foreach(file IN LISTS plain_files)
    place("${PLAIN_DIR}/${file}" "${file}")
endforeach()

# The worker, named by the whole list.
string(SHA256 site_hash "${worker_list}")
mark_of("${site_hash}" site_version)
configure_file("${PAGE_DIR}/service-worker.js.in" "${SITE_DIR}/service-worker.js" @ONLY)
list(APPEND site_files service-worker.js)

# What an earlier gathering left that this site does not hold.
file(GLOB_RECURSE present RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
foreach(file IN LISTS present)
    string(REGEX REPLACE "\\.(br|gz)$" "" original "${file}")
    if(NOT original IN_LIST site_files)
        file(REMOVE "${SITE_DIR}/${file}")
    endif()
endforeach()
message(STATUS "The site in ${SITE_DIR}: version ${site_version}, the program ${program}")
