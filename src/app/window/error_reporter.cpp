// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/error_reporter.h"

#include <QMessageBox>
#include <QPushButton>

// Shows reported errors one box at a time. report() queues the finished text in waiting_,
// scheduleNext() posts showNext() to the event loop, and closing a box calls scheduleNext() again
// until the list is empty. box_ and scheduled_ together keep a second box from opening.
QString errorBoxText(const QString &message)
{
    // back() needs a non-empty string. "x" becomes "x.", while "(x)" stays as it is because ")"
    // sorts before ".".
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

ErrorReporter::ErrorReporter(QWidget &window) : QObject(&window), window_(window) {}

void ErrorReporter::report(const QString &message)
{
    const QString text = errorBoxText(message);
    if ((box_ && box_->text() == text) || waiting_.contains(text))
        return;
    waiting_.append(text);
    scheduleNext();
}

QMessageBox *ErrorReporter::openBox() const
{
    return box_;
}

void ErrorReporter::scheduleNext()
{
    if (box_ || scheduled_ || waiting_.isEmpty())
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &ErrorReporter::showNext, Qt::QueuedConnection);
}

void ErrorReporter::showNext()
{
    scheduled_ = false;
    if (box_ || waiting_.isEmpty())
        return;

    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("ZUMBELAT"), waiting_.takeFirst(),
                                QMessageBox::Ok, &window_);
    // The button reads "OK" as the box always has; Qt's Ukrainian texts
    // would rename it.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // The message quotes what the user typed: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, [this, box] {
        box->deleteLater();
        box_ = nullptr;
        // The keyboard goes back to the window. A desktop's window manager
        // sees to that; in the browser nothing else would, and the keys
        // would reach no control until the next click.
        window_.activateWindow();
        scheduleNext();
    });
    box_ = box;
    box->show();
}
