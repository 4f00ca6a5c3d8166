// The one reader of the built-in pictures, the play field's and the
// window's: PNG files, each maybe with its "@2x" file beside it (hires.h).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quadrilla {

// The pictures are read as PNG: left to guess, Qt would load every image
// plugin it has to ask it about the file first.
// The size from the file's header, without decoding; invalid if unreadable.
QSize PngSize(const QString& file);
// The decoded picture; null if unreadable.
QImage ReadPng(const QString& file);

// The "@2x" file beside `file` ("a/b.png" -> "a/b@2x.png").
QString HiresFile(const QString& file);
// Whether that file is there and exactly twice `size`, so that it counts.
bool HiresFits(const QString& file, QSize size);

// The picture drawn at a whole `scale` (device pixels per picture pixel)
// by the "@2x" rule: from the "@2x" file at even scales when it counts,
// else from the file itself, each pixel repeated whole. Null if the file
// does not read.
QImage ReadPngAtScale(const QString& file, int scale);

}  // namespace quadrilla
