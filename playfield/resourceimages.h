// Loading the image list from the pictures in the resources.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "playfield/images.h"

namespace quadrilla {

// The picture's pixels as 0xffRRGGBB (any alpha is dropped).
Bitmap BitmapFromImage(const QImage& image);

// Every picture from <dir>/<file>.png, each with its <file>@2x.png when
// there is one of twice the size. Only the files' headers are read here;
// each picture is decoded when first used (see ImageItem). A picture that
// is missing, or holds no whole pattern, stops the start: throws
// std::runtime_error naming every such file.
std::shared_ptr<ImageList> LoadImageList(const QString& dir = QStringLiteral(":/images"));

}  // namespace quadrilla
