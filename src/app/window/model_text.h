// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where texts cross between the model and the controls. The model keeps its
// texts as UTF-8 bytes (number texts and the Ukrainian messages alike); the
// controls hold QStrings.

#include <string>
#include <string_view>

#include <QString>

inline QString qtText(std::string_view modelText)
{
    return QString::fromUtf8(modelText.data(), static_cast<qsizetype>(modelText.size()));
}

inline std::string modelText(const QString &qtText)
{
    return qtText.toStdString();
}
