// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include "app/program_identity.h"

namespace {

// The name the program is called by, and its version from the build.
const QString CommandName = QStringLiteral("zumbelat");
const QString ProgramVersion = QStringLiteral(ZUMBELAT_VERSION);

const QString VirtualDisplayCommand = QStringLiteral("xvfb-run zumbelat");

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The help in the layout of Qt's own: a usage line, what the program is, and
// the options in two columns.
QString helpText(const QList<QCommandLineOption> &options)
{
    QStringList names;
    qsizetype nameWidth = 0;
    for (const QCommandLineOption &option : options) {
        QStringList spelled;
        for (const QString &name : option.names())
            spelled << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        names << spelled.join(QStringLiteral(", "));
        nameWidth = qMax(nameWidth, names.constLast().size());
    }

    QString text = QStringLiteral("Використання: %1 [параметр]\n"
                                  "Рух тіл під дією сили тяжіння: навчальна програма з фізики для школи.\n"
                                  "Відкриває вікно з двома дослідами: вантаж, скинутий з літака, і тіло,\n"
                                  "кинуте під кутом до горизонту.\n"
                                  "\n"
                                  "Параметри:\n")
                       .arg(CommandName);
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  %1  %2\n").arg(names.at(i).leftJustified(nameWidth), options.at(i).description());
    text += QStringLiteral("\n"
                           "Програмі потрібен графічний робочий стіл (X11 або Wayland).\n"
                           "На віртуальному екрані її запускають так: %1\n")
                .arg(VirtualDisplayCommand);
    return text;
}

// Qt reads "-platform NAME" and "--platform NAME"; a -platform with nothing
// after it chooses nothing. Only Linux asks (hasDisplayOrChosenPlatform).
[[maybe_unused]] bool platformChosenOnCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            return true;
    }
    return false;
}

// Whether Qt has somewhere to open the window. The same signs Qt itself looks
// for on X11/Wayland systems: an X11 display, a Wayland display or a Wayland
// session, or a platform chosen by the user. Elsewhere the platform is always
// there.
bool hasDisplayOrChosenPlatform(const QStringList &arguments)
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || platformChosenOnCommandLine(arguments);
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показати цю довідку й вийти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показати версію програми й вийти."));
    QCommandLineParser parser;
    // Qt's own options are words after one dash (-platform, -reverse): read
    // as long options they are never taken apart into letters such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version});
    // The options the parser does not know are Qt's, for QApplication to take:
    // they are no error here.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        print(stdout, helpText({help, version}));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, CommandName + u' ' + ProgramVersion + u'\n');
        return 0;
    }
    if (!hasDisplayOrChosenPlatform(arguments)) {
        print(stderr, QStringLiteral("%1: програмі потрібен графічний робочий стіл, а його не знайдено "
                                     "(DISPLAY і WAYLAND_DISPLAY не задано). На віртуальному екрані: %2\n")
                          .arg(CommandName, VirtualDisplayCommand));
        return 1;
    }
    return std::nullopt;
}
