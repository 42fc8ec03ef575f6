// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the throw page that its handlers read and write.

#include <string>
#include <string_view>

#include "canvas.h"

namespace model {

class ThrowPageView {
public:
    virtual ~ThrowPageView() = default;

    // Edit2, the angle field.
    virtual std::string angleText() const = 0;
    virtual void setAngleText(std::string_view text) = 0;

    // TrackBar2. Setting a different position runs the track bar's change
    // handler at once, before the setter returns.
    virtual int angleTrackPosition() const = 0;
    virtual void setAngleTrackPosition(int position) = 0;
    virtual void setAngleTrackEnabled(bool enabled) = 0;

    // CheckBox1
    virtual bool liveAngleChecked() const = 0;

    // The throw page's PlotSurface.
    virtual Canvas &surface() = 0;
};

} // namespace model
