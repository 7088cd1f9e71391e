#pragma once
// Reads a picture at the size it is shown. The program's pictures are full-HD
// bitmaps; decoding every pixel only to scale most of them away at each paint
// costs the start time and several megabytes.
#include <QImage>
#include <QSize>
#include <QString>

namespace brelvox {

// The picture's size from its header; invalid when it cannot be read.
QSize pictureSize(const QString& path);

// The picture in path reduced to size, each pixel the average of the part of
// the picture it covers. Uncompressed 24- and 32-bit bitmaps are read in
// bands, so the whole picture is never in memory; any other picture, or a
// size larger than the picture, is read whole and scaled. A null image when
// the file cannot be read.
QImage readPicture(const QString& path, QSize size);

// readPicture, kept in cacheDir once read (one file for each picture, at the
// size last asked for): the next start at the same window size takes the
// finished picture (a plain copy of its pixels) instead of reading and
// averaging the whole bitmap again. A cache file that does not
// match the picture's file (its size, its time, the size asked for) or does
// not read back whole and unchanged is passed over and written anew. Without
// a cacheDir, or where it cannot be written, this is readPicture.
QImage readPictureCached(const QString& path, QSize size, const QString& cacheDir);

} // namespace brelvox
