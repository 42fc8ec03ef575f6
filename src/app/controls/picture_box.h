// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stored picture, drawn unscaled and opaque at the control's top-left corner
// and clipped to the control; where the control is larger than the picture,
// what lies beneath shows through.

#include <QImage>
#include <QString>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString picture() const { return name_; }
    // Decodes the picture now, while the window is built. A picture that
    // cannot be decoded leaves the control empty; loadError() tells why.
    void setPicture(const QString &resourceName);

    const QImage &image() const { return image_; }
    const QString &loadError() const { return loadError_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    QImage image_;
    QString loadError_;
};
