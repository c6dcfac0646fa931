// A whole picture held in memory written as one PNG, through the project's PNG stream.
#pragma once
#include <QImage>

#include "graphics/pngstream.h"

namespace zeb {

// Writes `image` as an 8-bit RGB PNG (RGBA when it has an alpha channel) to `sink`. False when the
// sink refused bytes.
bool writeImagePng(const QImage& image, const ByteSink& sink);

}  // namespace zeb
