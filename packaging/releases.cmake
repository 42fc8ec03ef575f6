# SPDX-License-Identifier: GPL-3.0-or-later
# The releases, read from the one list of them: the changelog in Debian's
# format beside this file. Sets
#   ZUMBELAT_RELEASE_VERSIONS   every version, newest first
#   ZUMBELAT_RELEASE_DATES      the date of each, as YYYY-MM-DD
# and stops the configuration when the newest entry is not the project's
# version, so that no build is packed under a version the changelog lacks.
set(ZUMBELAT_CHANGELOG "${CMAKE_CURRENT_SOURCE_DIR}/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZUMBELAT_CHANGELOG}")

set(ZUMBELAT_RELEASE_VERSIONS "")
set(ZUMBELAT_RELEASE_DATES "")
set(zumbelat_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS "${ZUMBELAT_CHANGELOG}" zumbelat_changelog_lines ENCODING UTF-8)
foreach(line IN LISTS zumbelat_changelog_lines)
    # "zumbelat (1.0.0) unstable; urgency=medium" opens an entry ...
    if(line MATCHES "^zumbelat \\(([^)]+)\\) ")
        list(APPEND ZUMBELAT_RELEASE_VERSIONS "${CMAKE_MATCH_1}")
    # ... and " -- Name <address>  Tue, 15 Dec 2026 14:00:00 +0000" closes it.
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day "${CMAKE_MATCH_1}")
        set(year "${CMAKE_MATCH_3}")
        list(FIND zumbelat_months "${CMAKE_MATCH_2}" month)
        if(month LESS 0)
            message(FATAL_ERROR "${ZUMBELAT_CHANGELOG}: no such month in '${line}'")
        endif()
        math(EXPR month "${month} + 1")
        foreach(part IN ITEMS day month)
            string(LENGTH "${${part}}" length)
            if(length EQUAL 1)
                set(${part} "0${${part}}")
            endif()
        endforeach()
        list(APPEND ZUMBELAT_RELEASE_DATES "${year}-${month}-${day}")
    endif()
endforeach()

list(LENGTH ZUMBELAT_RELEASE_VERSIONS version_count)
list(LENGTH ZUMBELAT_RELEASE_DATES date_count)
if(version_count EQUAL 0 OR NOT version_count EQUAL date_count)
    message(FATAL_ERROR "${ZUMBELAT_CHANGELOG}: ${version_count} entries opened, ${date_count} closed "
                        "with a date; every entry needs both lines")
endif()
list(GET ZUMBELAT_RELEASE_VERSIONS 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The project's version is ${PROJECT_VERSION}, but the newest entry of "
                        "${ZUMBELAT_CHANGELOG} is ${newest}: add an entry for the new version")
endif()
