# SPDX-License-Identifier: GPL-3.0-or-later
# The size trims of the static Qt 6.4.2 that the Windows program and the web
# page share (scripts/windows/build-deps.sh, scripts/web/build-deps.sh): Qt
# compiled for size (-Os), and the features that neither the program nor its
# tests reach: widgets and dialogs it never shows, item views and most item
# models, the MIME database, Markdown, ODF and PDF, movies and image formats
# it never reads, file watching, shared memory, time zones, calendars other
# than the Gregorian, SHA-3 unrolled for speed (the same hashes, smaller) and
# PCRE2's just-in-time compiler (the same matches, interpreted). Kept,
# although the program's own code does not name them: accessibility, the
# three styles and style sheets (Qt's -style and -stylesheet arguments), the
# message box, the line edit's context menu, clipboard, undo and drag and
# drop, tool tips, animations, gestures, and spin boxes (the Windows Vista
# style's animations copy their options).
#
# qt_size_patches let Qt 6.4.2 compile that way: qt-fewer-widgets.patch
# guards what the configuration leaves out; qt-no-std-locale.patch keeps the
# C++ library's locales and streams out of the program.
qt_size_trims=(-optimize-size -no-gif -no-ico
    -no-feature-mimetype -no-feature-filesystemwatcher -no-feature-timezone
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
    -no-feature-sha3-fast -D PCRE2_DISABLE_JIT
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-proxymodel
    -no-feature-stringlistmodel
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-pdf -no-feature-movie -no-feature-picture -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-systemtrayicon -no-feature-filesystemmodel
    -no-feature-standarditemmodel -no-feature-undocommand
    -no-feature-itemviews -no-feature-completer -no-feature-combobox -no-feature-fontcombobox
    -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-textbrowser -no-feature-splashscreen -no-feature-splitter
    -no-feature-formlayout -no-feature-lcdnumber -no-feature-radiobutton
    -no-feature-commandlinkbutton -no-feature-toolbox
    -no-feature-mainwindow -no-feature-dockwidget -no-feature-mdiarea
    -no-feature-progressbar -no-feature-dial -no-feature-scroller
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-syntaxhighlighter
    -no-feature-rubberband -no-feature-keysequenceedit
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
    -no-feature-progressdialog -no-feature-inputdialog -no-feature-errormessage
    -no-feature-wizard)
_qt_patches="$(cd "$(dirname "${BASH_SOURCE[0]}")/../qt-patches" && pwd)"
qt_size_patches=("$_qt_patches/qt-fewer-widgets.patch" "$_qt_patches/qt-no-std-locale.patch")
