// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The throw page's values as its handlers read and write them, kept in the
// page's real controls.

#include "model/throw_page_view.h"

namespace Ui {
class TF_main;
}
namespace model {
class PlotSurface;
}

class ThrowPageControls final : public model::ThrowPageView {
public:
    ThrowPageControls(Ui::TF_main &form, model::PlotSurface &surface);

    std::string angleText() const override;
    void setAngleText(std::string_view text) override;

    int angleTrackPosition() const override;
    // A different position runs the track bar's change handler (through the
    // track bar's own change report) before this returns; the same position
    // runs nothing.
    void setAngleTrackPosition(int position) override;
    void setAngleTrackEnabled(bool enabled) override;

    bool liveAngleChecked() const override;

    model::Canvas &surface() override;

private:
    Ui::TF_main &form_;
    model::PlotSurface &surface_;
};
