// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window F_main: two pages in a tab control, the status bar and the
// flight timer. Its form, f_main.ui, holds the controls with their places,
// texts, fonts, colours, hints and keyboard order; this class wires each
// control's event to its handler, and each handler to the model through the
// one error report.

#include <memory>
#include <optional>

#include <QWidget>

#include "app/window/text_scaling.h"
#include "model/flight_state.h"
#include "model/num_text.h"
#include "model/plot_surface.h"

class Announcer;
class DropPageControls;
class ErrorReporter;
class QPainter;
class QTimer;
class ThrowPageControls;
struct StatusPanel;
namespace Ui {
class TF_main;
}

class TF_main : public QWidget {
    Q_OBJECT
public:
    // Built for this screen's text height.
    explicit TF_main(QWidget *parent = nullptr);
    // Built as a screen with this text height would show it (the stored
    // layout is drawn for 13 pixels).
    explicit TF_main(int textHeight, QWidget *parent = nullptr);
    ~TF_main() override;

    model::PlotSurface &dropSurface() { return dropSurface_; }
    model::PlotSurface &throwSurface() { return throwSurface_; }
    const model::FlightState &flightState() const { return flight_; }
    ErrorReporter &errors() { return *errors_; }

    // The handlers, one per control event. Each runs its model function
    // through the error report: an error is shown and the program goes on.
    void FormActivate();
    void BitBtn1Click();
    void Timer1Timer();
    void TrackBar1Change();
    void BitBtn2Click();
    void Image2MouseMove(int X, int Y);
    void Edit2Exit();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void TrackBar2Change();
    void CheckBox1Click();
    void Image4MouseMove(int X, int Y);
    void StatusBar1DrawPanel(QPainter &canvas, const StatusPanel &panel, const QRect &rect);

protected:
    bool event(QEvent *event) override;

private:
    TF_main(std::optional<int> textHeight, QWidget *parent);
    void wireHandlers();
    void announceAngle();

    std::unique_ptr<Ui::TF_main> form_;
    model::PlotSurface dropSurface_;
    model::PlotSurface throwSurface_;
    // The flight's one record: zero at start, kept between flights.
    model::FlightState flight_;
    model::NumText num_;
    QTimer *Timer1;
    ErrorReporter *errors_;
    Announcer *announcer_;
    std::unique_ptr<DropPageControls> dropPage_;
    std::unique_ptr<ThrowPageControls> throwPage_;
    QObject *edit2ExitWatcher_ = nullptr;
    // The stored layout on this screen.
    LayoutScale layoutScale_;
    bool activated_ = false;
};
