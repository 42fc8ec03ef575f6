// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/picture_loading.h"

#include <cstdint>
#include <span>
#include <stdexcept>

#include <QHash>
#include <QResource>

#include "pictures/bitmap_decoder.h"
#include "pictures/jpeg_decoder.h"

namespace {

// Turns stored bytes into 32-bit images and caches them by resource name. storedPicture() tries
// the cache, then reads the resource and hands it to decodePicture(), which picks a decoder by the
// name's ending and passes the pixels through fromRgb(). A decoder's error gains the picture's
// name on its way out.
QImage fromRgb(const pictures::RgbImage &rgb)
{
    // Drawn many times, decoded once: keep it in the screen's own 32-bit form.
    const QImage wrapped(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
    // The wrapper only borrows rgb's pixels; the conversion makes a copy that outlives them. Its
    // rows are packed, so the stride is given explicitly: 5 pixels take 15 bytes, where QImage
    // would assume 16.
    return wrapped.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage decodePicture(const QByteArrayView data, const QString &name)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t *>(data.data()),
                                              static_cast<size_t>(data.size()));
    if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return fromRgb(pictures::decodeJpeg(bytes));
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return fromRgb(pictures::decodeBitmap(bytes));
    throw pictures::PictureError("unknown kind of picture");
}

QImage storedPicture(const QString &resourceName)
{
    static QHash<QString, QImage> decoded;
    if (const auto found = decoded.constFind(resourceName); found != decoded.cend())
        return found.value();

    const QResource resource(resourceName);
    if (!resource.isValid())
        throw std::runtime_error("The picture " + resourceName.toStdString() + " is missing");
    const QByteArray bytes = resource.uncompressedData();
    QImage image;
    try {
        image = decodePicture(bytes, resourceName);
    } catch (const pictures::PictureError &error) {
        throw std::runtime_error("The picture " + resourceName.toStdString() + " is damaged: " + error.what());
    }
    // Reached only after a successful decode, so a failure is not cached and the next call tries
    // again.
    decoded.insert(resourceName, image);
    return image;
}
