// SPDX-License-Identifier: GPL-3.0-or-later
#include "throw_page.h"

#include "throw_trajectory.h"

namespace model {

void activateThrowPage(ThrowPageView &page)
{
    page.setAngleText("60");
    page.setAngleTrackPosition(NumText::parseInt(page.angleText()));
    page.surface().clear();
}

void leaveAngleField(ThrowPageView &page, const NumText &num)
{
    if (num.parseFloat(page.angleText()) > MaxAngle)
        page.setAngleText(NumText::formatInt(MaxAngle));
    if (num.parseFloat(page.angleText()) < MinAngle)
        page.setAngleText(NumText::formatInt(MinAngle));
}

void stepAngleUp(ThrowPageView &page, const NumText &num)
{
    page.setAngleText(num.formatFloat(num.parseFloat(page.angleText()) + 1.0f));
    if (num.parseFloat(page.angleText()) > MaxAngle)
        page.setAngleText(NumText::formatInt(MaxAngle));
}

void stepAngleDown(ThrowPageView &page, const NumText &num)
{
    page.setAngleText(num.formatFloat(num.parseFloat(page.angleText()) - 1.0f));
    if (num.parseFloat(page.angleText()) < MinAngle)
        page.setAngleText(NumText::formatInt(MinAngle));
}

void throwBody(ThrowPageView &page, const NumText &num)
{
    PlotThrow(page.angleText(), page.surface(), num);
}

void clearThrowArea(ThrowPageView &page)
{
    page.surface().clear();
}

void changeAngleTrack(ThrowPageView &page, const NumText &num)
{
    page.setAngleText(NumText::formatInt(page.angleTrackPosition()));
    page.surface().clear();
    PlotThrow(page.angleText(), page.surface(), num);
}

void toggleLiveAngle(ThrowPageView &page)
{
    // Enabled at start although the box is unchecked: the first click checks
    // it and keeps the track bar on, the next one turns it off.
    page.setAngleTrackEnabled(page.liveAngleChecked());
}

MouseReadout throwAreaReadout(int x, int y)
{
    // The bounds test uses 420 - Y while the shown height is 435 - Y.
    if (420 - y < 0 || 420 - y > 415 || x < 0 || x > 675)
        return {};
    return {NumText::formatInt(x + 5), NumText::formatInt(435 - y)};
}

} // namespace model
