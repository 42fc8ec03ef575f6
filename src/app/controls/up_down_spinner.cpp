// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/up_down_spinner.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The focus stays where it is (in the field, usually) while stepping.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDownSpinner::UpDownSpinner(QWidget *parent)
    : QWidget(parent), down_(arrowButton(Qt::LeftArrow, this)), up_(arrowButton(Qt::RightArrow, this))
{
    setFocusPolicy(Qt::TabFocus);
    // A step happens when the arrow goes down and again at every repeat while
    // it is held (an auto-repeating button presses itself again each time).
    connect(down_, &QToolButton::pressed, this, &UpDownSpinner::stepDown);
    connect(up_, &QToolButton::pressed, this, &UpDownSpinner::stepUp);
}

void UpDownSpinner::setAssociate(QLineEdit *field)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = field;
    if (associate_)
        associate_->installEventFilter(this);
}

std::optional<int> UpDownSpinner::wholeNumber(const QString &text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

int UpDownSpinner::value() const
{
    if (associate_) {
        const std::optional<int> typed = wholeNumber(associate_->text());
        if (typed && *typed >= minimum_ && *typed <= maximum_)
            return *typed;
    }
    return position_;
}

void UpDownSpinner::stepUp()
{
    step(+1);
}

void UpDownSpinner::stepDown()
{
    step(-1);
}

void UpDownSpinner::step(int direction)
{
    if (!isEnabled())
        return;
    const int start = value();
    // Within the bounds start + increment cannot overflow for any sensible
    // increment; the sum is taken wide all the same.
    const long long next = static_cast<long long>(start) + static_cast<long long>(direction) * increment_;
    position_ = static_cast<int>(std::clamp<long long>(next, minimum_, maximum_));
    if (associate_)
        associate_->setText(QString::number(position_));
    // A screen reader says the new value (the arrows are silent by
    // themselves).
    QAccessibleValueChangeEvent changed(this, position_);
    QAccessible::updateAccessibility(&changed);
}

bool UpDownSpinner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                stepUp();
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                stepDown();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownSpinner::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        stepDown();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void UpDownSpinner::resizeEvent(QResizeEvent *)
{
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
}
