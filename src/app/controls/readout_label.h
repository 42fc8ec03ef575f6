// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A readout: a number the program writes, right-aligned, beside a caption.
//
// It comes in two layouts. A self-sizing readout fits its box to its text
// and keeps its right edge where the layout put it, so the number grows to
// the left like figures in a column. A fixed readout keeps its box; text
// wider than the box loses its left part.
//
// A screen reader hears the readout as its caption with the number ("Висота
// літака 400"); the caption is the label that names the readout as its buddy.
// Every new number is announced, unless the announcements are held (while a
// flight rewrites the readouts many times a second): then only the last one
// is announced, when they are released.

#include <QString>
#include <QWidget>

class ReadoutLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool fitsText READ fitsText WRITE setFitsText)
public:
    explicit ReadoutLabel(QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    void setText(const QString &text);

    bool fitsText() const { return fitsText_; }
    void setFitsText(bool fits);

    // The caption's text, or nothing when no label names this readout.
    QString caption() const;
    // What a screen reader says for the readout: caption and number, or
    // nothing while the readout is empty.
    QString spokenText() const;
    // Where the shown text lies, in the readout's own coordinates.
    QRect textRect() const;

    void holdAnnouncements();
    void releaseAnnouncements();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    void announce();

    QString text_;
    bool fitsText_ = true;
    bool held_ = false;
    bool changedWhileHeld_ = false;
};
