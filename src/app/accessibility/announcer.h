// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a listening screen reader a short message without moving the
// keyboard focus: the message appears to the reader as a notification of the
// window, the way a desktop reports a finished download. Nothing is drawn.

#include <QObject>
#include <QString>

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QObject *parent = nullptr);

    // The last message announced.
    const QString &message() const { return message_; }
    void announce(const QString &message);

private:
    QString message_;
};
