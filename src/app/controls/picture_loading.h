// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures stored in the program: decoded once, on first use, and shared
// by every control that shows them (the two ground strips are one picture).

#include <QImage>
#include <QString>

// Decodes the stored picture with this resource name (":/pictures/..."): the
// JPEGs through libjpeg, the 24-bit bitmap through decodeBitmap. Throws
// std::runtime_error with a readable message, naming the picture, when it is
// missing or damaged.
QImage storedPicture(const QString &resourceName);

// Decodes a picture held in memory, of the kind its name ends with (.jpg or
// .bmp). Throws pictures::PictureError when it cannot.
QImage decodePicture(QByteArrayView data, const QString &name);
