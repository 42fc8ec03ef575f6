// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A readout that sizes itself to its text, keeping its right edge where the
// layout put it: the number grows to the left, like figures in a column.

#include <QString>
#include <QWidget>

class ReadoutLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit ReadoutLabel(QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    QString text_;
};
