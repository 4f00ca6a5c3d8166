// Loading the image list from the pictures in the resources.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "playfield/images.h"

namespace quadrilla {

// The picture's pixels as 0xffRRGGBB (any alpha is dropped).
Picture PictureFromImage(const QImage& image);

// The thirteen items from <dir>/<Name>.png, each with its <Name>@2x.png when
// there is one. Throws std::runtime_error naming a picture that is missing.
std::shared_ptr<ImageList> LoadImageList(const QString& dir = QStringLiteral(":/images"));

}  // namespace quadrilla
