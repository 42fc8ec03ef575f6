// SPDX-License-Identifier: GPL-3.0-or-later
#include "drop_page.h"

#include "num_text.h"

namespace model {

// Turns the height track bar's position into the aircraft's row and the page's readouts, and mouse
// positions into readout texts. PlaneRow is stored whenever the height is shown, because the
// flight later draws from it while reading the height back from the text.
void activateDropPage(FlightState &s, DropPageView &page)
{
    s.PlaneRow = 4 * page.heightTrackPosition();
    page.setAirplaneHeightText(
        NumText::formatInt(airplaneHeightAt(page.heightTrackHeight(), page.heightTrackPosition())));
    page.setLoadHeightText(page.airplaneHeightText());
    page.setLoadPositionText("0");
    page.setAirplanePositionText("0");
}

void changeFlightHeight(FlightState &s, DropPageView &page)
{
    page.setAirplanePositionText("0");
    page.setAirplaneLeft(AirplaneHomeLeft);
    s.PlaneRow = 4 * page.heightTrackPosition();
    page.setAirplaneHeightText(
        NumText::formatInt(airplaneHeightAt(page.heightTrackHeight(), page.heightTrackPosition())));
    page.setLoadPositionText("0");
    if (s.PlaneRow != 0) {
        page.setAirplaneTop(s.PlaneRow);
        page.setLoadHeightText(page.airplaneHeightText());
    } else {
        // At the top the aircraft sits a little lower, and the load's height
        // readout keeps what it showed.
        page.setAirplaneTop(15);
    }
}

// The readouts and PlaneRow are left as they are.
void clearFlightArea(DropPageView &page)
{
    page.surface().clear();
    page.setAirplaneLeft(AirplaneHomeLeft);
}

MouseReadout flightAreaReadout(int x, int y)
{
    // Accepts x from 30 to 682 and y from 21 to 421; height counts upwards from row 421, so y =
    // 321 reads 100.
    if (421 - y < 0 || 421 - y > 400 || x < 30 || x > 682)
        return {};
    return {NumText::formatInt(x), NumText::formatInt(421 - y)};
}

} // namespace model
