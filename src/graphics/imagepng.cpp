// One QImage, all its rows in one band, into a PNG stream.
#include "graphics/imagepng.h"

namespace zeb {

bool writeImagePng(const QImage& image, const ByteSink& sink) {
    const bool alpha = image.hasAlphaChannel();
    // After conversion every row is 32-bit words, which appendPngScanline reads one per pixel;
    // premultiplied ARGB is used only with alpha.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    PngStream png(sink, pixels.width(), pixels.height(), alpha, 1);
    std::vector<unsigned char> scanlines;
    // Space for all rows is reserved first, because every row goes to addRows in one call before
    // finish.
    scanlines.reserve(png.scanlineBytes() * std::size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        appendPngScanline(scanlines, reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y)), pixels.width(),
                          alpha);
    return png.addRows(std::move(scanlines)) && png.finish();
}

}  // namespace zeb
