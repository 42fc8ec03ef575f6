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

struct TickRecord {
    int left;
    std::string label1, label2, label5;
    int interval;
    bool timer;
    std::vector<model::PixelCall> points;
    std::optional<std::string> error;
};

class Flight {
public:
    // The window as it stands after start-up, with the height track bar moved
    // to `position` as the user would.
    explicit Flight(int position, std::string speed = "0") : page(canvas)
    {
        model::activateDropPage(state, page);
        page.trackPosition = position;
        model::changeFlightHeight(state, page);
        page.speed = std::move(speed);
    }

    model::Sweep start() { return model::startFlight(state, page); }

    TickRecord tick()
    {
        const size_t before = canvas.calls.size();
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
    model::PlainDropPage page;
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
