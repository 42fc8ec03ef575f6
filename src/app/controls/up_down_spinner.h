// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pair of arrow buttons that steps a whole number shown in an associated
// text field: the right arrow increases it, the left decreases it, by the
// increment, stopping at the bounds (no wrap-around). Each step starts from
// the field's text when that is a whole number within the bounds, otherwise
// from the spinner's own last value, and writes the result back as plain
// decimal text. Holding an arrow repeats at an even pace, without
// acceleration. While the field has the focus, its up and down arrow keys
// step as well; while the spinner is disabled nothing steps.

#include <optional>

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownSpinner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int position READ position WRITE setPosition)
public:
    explicit UpDownSpinner(QWidget *parent = nullptr);

    int minimum() const { return minimum_; }
    void setMinimum(int value) { minimum_ = value; }
    int maximum() const { return maximum_; }
    void setMaximum(int value) { maximum_ = value; }
    int increment() const { return increment_; }
    void setIncrement(int value) { increment_ = value; }
    int position() const { return position_; }
    void setPosition(int value) { position_ = value; }
    void setRange(int minimum, int maximum)
    {
        minimum_ = minimum;
        maximum_ = maximum;
    }

    // The field that shows the value; it stays an ordinary, editable field.
    void setAssociate(QLineEdit *field);

    // The value a step starts from: the field's whole number when it lies
    // within the bounds, otherwise the spinner's own last value.
    int value() const;

    // The whole number a text holds, if it is one: an optional sign and digits.
    static std::optional<int> wholeNumber(const QString &text);

public slots:
    void stepUp();
    void stepDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int direction);

    QToolButton *down_;
    QToolButton *up_;
    QLineEdit *associate_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
    int position_ = 0;
};
