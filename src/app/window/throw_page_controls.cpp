// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/throw_page_controls.h"

#include "app/window/model_text.h"
#include "model/plot_surface.h"
#include "ui_f_main.h"

// Forwards the throw page's texts, track bar, check box and drawing surface straight to the form's
// widgets, converting strings at the boundary. Nothing is cached, so a read returns what the
// control holds now. Both references are kept, so form and surface must outlive this object.
ThrowPageControls::ThrowPageControls(Ui::TF_main &form, model::PlotSurface &surface) : form_(form), surface_(surface) {}

std::string ThrowPageControls::angleText() const
{
    return modelText(form_.Edit2->text());
}

void ThrowPageControls::setAngleText(std::string_view text)
{
    form_.Edit2->setText(qtText(text));
}

int ThrowPageControls::angleTrackPosition() const
{
    return form_.TrackBar2->value();
}

void ThrowPageControls::setAngleTrackPosition(int position)
{
    form_.TrackBar2->setValue(position);
}

void ThrowPageControls::setAngleTrackEnabled(bool enabled)
{
    form_.TrackBar2->setEnabled(enabled);
}

bool ThrowPageControls::liveAngleChecked() const
{
    return form_.CheckBox1->isChecked();
}

model::Canvas &ThrowPageControls::surface()
{
    return surface_;
}
