// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/picture_box.h"

#include <exception>

#include <QPainter>

#include "app/controls/picture_loading.h"

// Decodes in setPicture() and only paints later; a failed decode leaves its message in loadError_
// and a null image, which paintEvent() skips.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QString &resourceName)
{
    name_ = resourceName;
    // Cleared first, so a failed load cannot leave the previous picture under the new name.
    image_ = QImage();
    loadError_.clear();
    try {
        image_ = storedPicture(resourceName);
    } catch (const std::exception &error) {
        loadError_ = QString::fromUtf8(error.what());
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}
