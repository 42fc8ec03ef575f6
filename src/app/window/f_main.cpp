// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/f_main.h"

#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/accessibility/announcer.h"
#include "app/accessibility/window_accessibility.h"
#include "app/controls/field_exit_watcher.h"
#include "app/controls/status_bar.h"
#include "app/window/decimal_separator.h"
#include "app/window/drop_page_controls.h"
#include "app/window/error_reporter.h"
#include "app/window/hint_tracker.h"
#include "app/window/model_text.h"
#include "app/window/text_scaling.h"
#include "app/window/throw_page_controls.h"
#include "app/window/window_placement.h"
#include "model/drop_page.h"
#include "model/flight_model.h"
#include "model/throw_page.h"
#include "ui_f_main.h"

namespace {

QColor toQColor(model::Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace

TF_main::TF_main(QWidget *parent) : TF_main(std::nullopt, parent) {}

TF_main::TF_main(int textHeight, QWidget *parent) : TF_main(std::optional<int>(textHeight), parent) {}

TF_main::TF_main(std::optional<int> textHeight, QWidget *parent)
    : QWidget(parent), form_(std::make_unique<Ui::TF_main>()), num_(decimalSeparatorOf(QLocale::system()))
{
    layoutScale_ = {textHeight.value_or(screenTextHeight(*this)), DesignTextHeight};
    installWindowAccessibility();
    form_->setupUi(this);
    describeControlsByTheirHints(*this);
    applyStoredLayout(*this, layoutScale_);
    setFixedSize(size());
    // A fixed single border: system menu, minimise and close; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Not a control, so not in the form: disabled, 50 ms, and precise
    // enough for the 5 ms period of the fastest flight.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(50);

    errors_ = new ErrorReporter(*this);
    new HintTracker(*this, *form_->StatusBar1);
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    dropPage_ = std::make_unique<DropPageControls>(*this, *form_, *Timer1, dropSurface_, *announcer_);
    throwPage_ = std::make_unique<ThrowPageControls>(*form_, throwSurface_);
    form_->Image2->setSurface(&dropSurface_);
    form_->Image4->setSurface(&throwSurface_);
    form_->UpDown1->setAssociate(form_->Edit1);
    wireHandlers();

    // A picture that cannot be decoded leaves its control empty; say why.
    for (const PictureBox *picture : findChildren<PictureBox *>()) {
        if (!picture->loadError().isEmpty())
            errors_->report(picture->loadError());
    }

    form_->PageControl1->setFocus();
    // Placed by its outer size with the classic frame, the size W is part of.
    move(desktopCentre(screen()->virtualGeometry(), outerSize(*this)));
}

TF_main::~TF_main()
{
    // Nothing may reach a handler, nor a surface, while the controls go away
    // (a field losing the focus as it is destroyed would otherwise run its
    // exit handler on a half-destroyed window).
    Timer1->stop();
    delete edit2ExitWatcher_;
    form_->Image2->setSurface(nullptr);
    form_->Image4->setSurface(nullptr);
}

void TF_main::wireHandlers()
{
    const Ui::TF_main &f = *form_;
    connect(Timer1, &QTimer::timeout, this, &TF_main::Timer1Timer);

    connect(f.BitBtn1, &QPushButton::clicked, this, &TF_main::BitBtn1Click);
    connect(f.TrackBar1, &TrackBar::changed, this, &TF_main::TrackBar1Change);
    connect(f.BitBtn2, &QPushButton::clicked, this, &TF_main::BitBtn2Click);
    connect(f.Image2, &PlotArea::mouseMoved, this, &TF_main::Image2MouseMove);

    auto *edit2Exit = new FieldExitWatcher(*f.Edit2);
    edit2ExitWatcher_ = edit2Exit;
    connect(edit2Exit, &FieldExitWatcher::exited, this, &TF_main::Edit2Exit);
    connect(f.BitBtn3, &QPushButton::clicked, this, &TF_main::BitBtn3Click);
    connect(f.BitBtn4, &QPushButton::clicked, this, &TF_main::BitBtn4Click);
    connect(f.BitBtn5, &QPushButton::clicked, this, &TF_main::BitBtn5Click);
    connect(f.BitBtn6, &QPushButton::clicked, this, &TF_main::BitBtn6Click);
    connect(f.TrackBar2, &TrackBar::changed, this, &TF_main::TrackBar2Change);
    connect(f.CheckBox1, &QCheckBox::clicked, this, &TF_main::CheckBox1Click);
    connect(f.Image4, &PlotArea::mouseMoved, this, &TF_main::Image4MouseMove);

    connect(f.StatusBar1, &StatusBar::drawPanel, this, &TF_main::StatusBar1DrawPanel);
}

bool TF_main::event(QEvent *event)
{
    // Where the stored places stand as they are, the form's font is taken
    // the moment the form is given it (text_scaling.h); a scaled layout
    // moves its controls first and takes the fonts after.
    if (layoutScale_.isIdentity() && isStoredFontChange(*event))
        applyStoredFormFont(*this, layoutScale_);
    // FormActivate runs once, when the window is first shown: the show comes
    // before the first paint everywhere, while the activation may come after
    // it (under a window manager) or never (offscreen, or with no window
    // manager). Later activations (back from an error box, from another
    // application, from the task bar) run nothing.
    if (!activated_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void TF_main::FormActivate()
{
    errors_->guard([this] {
        model::activateDropPage(flight_, *dropPage_);
        model::activateThrowPage(*throwPage_);
    });
}

void TF_main::BitBtn1Click()
{
    errors_->guard([this] { model::startFlight(flight_, *dropPage_); });
}

void TF_main::Timer1Timer()
{
    errors_->guard([this] { model::tickFlight(flight_, *dropPage_, num_); });
}

void TF_main::TrackBar1Change()
{
    errors_->guard([this] { model::changeFlightHeight(flight_, *dropPage_); });
}

void TF_main::BitBtn2Click()
{
    errors_->guard([this] { model::clearFlightArea(*dropPage_); });
}

void TF_main::Image2MouseMove(int X, int Y)
{
    errors_->guard([this, X, Y] {
        const model::MouseReadout readout = model::flightAreaReadout(X, Y);
        form_->Label10->setText(qtText(readout.x));
        form_->Label11->setText(qtText(readout.y));
    });
}

void TF_main::Edit2Exit()
{
    errors_->guard([this] { model::leaveAngleField(*throwPage_, num_); });
}

void TF_main::BitBtn3Click()
{
    errors_->guard([this] {
        model::throwBody(*throwPage_, num_);
        announceAngle();
    });
}

void TF_main::BitBtn4Click()
{
    errors_->guard([this] { model::clearThrowArea(*throwPage_); });
}

void TF_main::BitBtn5Click()
{
    errors_->guard([this] {
        model::stepAngleDown(*throwPage_, num_);
        announceAngle();
    });
}

void TF_main::BitBtn6Click()
{
    errors_->guard([this] {
        model::stepAngleUp(*throwPage_, num_);
        announceAngle();
    });
}

void TF_main::announceAngle()
{
    // The buttons keep the focus, so a screen reader would not hear the field
    // the arrows changed, nor which curve the start button drew.
    const QLineEdit &angle = *form_->Edit2;
    announcer_->announce(angle.accessibleName() + QLatin1Char(' ') + angle.text());
}

void TF_main::TrackBar2Change()
{
    errors_->guard([this] { model::changeAngleTrack(*throwPage_, num_); });
}

void TF_main::CheckBox1Click()
{
    errors_->guard([this] { model::toggleLiveAngle(*throwPage_); });
}

void TF_main::Image4MouseMove(int X, int Y)
{
    errors_->guard([this, X, Y] {
        const model::MouseReadout readout = model::throwAreaReadout(X, Y);
        form_->Label20->setText(qtText(readout.x));
        form_->Label19->setText(qtText(readout.y));
    });
}

void TF_main::StatusBar1DrawPanel(QPainter &canvas, const StatusPanel &panel, const QRect &rect)
{
    errors_->guard([&] {
        const StatusBar &bar = *form_->StatusBar1;
        if (&panel != &bar.panel(1))
            return;
        const QString credit = QStringLiteral(" Кварблін");
        canvas.setFont(bar.font());
        const QFontMetrics metrics = canvas.fontMetrics();
        // Written the way a text-out writes: (x, y) is the top-left corner of
        // the text, whose cell is filled with the button face first.
        const QPoint origin(rect.left() + 5, rect.top());
        canvas.fillRect(QRect(origin, QSize(metrics.horizontalAdvance(credit), metrics.height())),
                        bar.palette().button());
        canvas.setPen(toQColor(model::Navy));
        canvas.drawText(origin + QPoint(0, metrics.ascent()), credit);
    });
}
