// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flight run headless on plain page values, recording every tick.

#include <optional>
#include <string>
#include <vector>

#include "model/drop_page.h"
#include "model/flight_model.h"
#include "model/plain_pages.h"
#include "model/recording_canvas.h"

namespace test_support {

// The plain page that also notes every interval the model sets: a set
// restarts the real timer's period, so when one happens matters.
class IntervalNotingPage : public model::PlainDropPage {
public:
    using PlainDropPage::PlainDropPage;
    void setTimerInterval(int milliseconds) override
    {
        intervalsSet.push_back(milliseconds);
        PlainDropPage::setTimerInterval(milliseconds);
    }
    std::vector<int> intervalsSet;
};

struct TickRecord {
    int left;
    std::string label1, label2, label5;
    int interval;
    std::vector<int> intervalsSet; // by this tick, in order
    bool timer;
    std::vector<model::PixelCall> points;
    std::optional<std::string> error;
};

class Flight {
public:
    // The window as it stands after start-up.
    Flight() : page(canvas) { model::activateDropPage(state, page); }

    // The window after start-up, with the height track bar moved to
    // `position` as the user would.
    explicit Flight(int position, std::string speed = "0") : Flight()
    {
        changeHeight(position);
        page.speed = std::move(speed);
    }

    // The height track bar's change, with the bar at `position`.
    void changeHeight(int position)
    {
        page.trackPosition = position;
        model::changeFlightHeight(state, page);
    }

    void start() { model::startFlight(state, page); }

    TickRecord tick()
    {
        const size_t before = canvas.calls.size();
        page.intervalsSet.clear();
        TickRecord r;
        try {
            model::tickFlight(state, page, num);
        } catch (const std::exception &e) {
            r.error = e.what();
        }
        r.left = page.left;
        r.label1 = page.airplanePosition;
        r.label2 = page.loadHeight;
        r.label5 = page.loadPosition;
        r.interval = page.interval;
        r.intervalsSet = page.intervalsSet;
        r.timer = page.timerEnabled;
        r.points.assign(canvas.calls.begin() + static_cast<long>(before), canvas.calls.end());
        return r;
    }

    // Ticks until the timer stops; the records are numbered from 1.
    std::vector<TickRecord> run(int limit = 1000)
    {
        std::vector<TickRecord> ticks;
        while (page.timerEnabled && static_cast<int>(ticks.size()) < limit)
            ticks.push_back(tick());
        return ticks;
    }

    const model::NumText num{','};
    model::RecordingCanvas canvas;
    IntervalNotingPage page;
    model::FlightState state;
};

inline model::PixelCall redAt(int x, int y)
{
    return {x, y, model::Red};
}
inline model::PixelCall blueAt(int x, int y)
{
    return {x, y, model::Blue};
}

} // namespace test_support
