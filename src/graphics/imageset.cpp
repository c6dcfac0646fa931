// Loading the chip picture and building the thumbnail and the see-through sprite from it.
#include "graphics/imageset.h"

#include <cstdio>

#include "document/cp932.h"
#include "document/fixedtext.h"
#include "graphics/dibimage.h"
#include "graphics/gifpicture.h"
#include "graphics/graphicstexts.h"
#include "shell/cgchoice.h"

namespace zeb {

namespace {

// In the BMP path the centre of the second chip of the top row gives the transparent colour.
constexpr int kTransparentSampleX = 60;
constexpr int kTransparentSampleY = 20;

std::filesystem::path pictureFile(const std::filesystem::path& folder, std::string_view cp932Name) {
    return folder / std::filesystem::path(cp932::toUtf8(cp932Name));
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

int ImageSet::cgScrollLimit() const { return cgScrollLimitFor(imageHeight_); }

QImage halfSizeByAnd(const QImage& picture) {
    QImage half(picture.width() / 2, picture.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y));
        const auto* b = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) out[x] = a[2 * x] & a[2 * x + 1] & b[2 * x] & b[2 * x + 1];
    }
    return half;
}

void ImageSet::usePicture(const QImage& picture, std::optional<QRgb> transparent) {
    const int height = picture.height();
    chip_ = QImage(kChipPictureWidth, height, QImage::Format_RGB32);
    chip_.fill(0xFF000000u);  // a narrower picture leaves black beside it
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(kChipPictureWidth, source.width());
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)), width, reinterpret_cast<QRgb*>(chip_.scanLine(y)));
    imageHeight_ = height;
    transparent_ = transparent;
    thumbnail_ = halfSizeByAnd(chip_);

    // Every pixel of exactly the transparent colour is see-through, opaque pixels of that colour too.
    sprite_ = QImage(kChipPictureWidth, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb key = transparent ? (*transparent | 0xFF000000u) : 0;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(chip_.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sprite_.scanLine(y));
        for (int x = 0; x < kChipPictureWidth; ++x) out[x] = (transparent && in[x] == key) ? 0u : in[x];
    }
}

bool ImageSet::loadImageSet(const World& world, const std::filesystem::path& folder, Host& host) {
    const std::string_view gifName = textOf(world.gifImageName);
    const std::string_view bmpName = textOf(world.bmpImageName);
    fileInUse_ = std::string(gifMode_ ? gifName : bmpName);
    // A world that names no picture (a protected map opened without its PIN) keeps the picture in
    // memory, as New map does; there is no file to complain about.
    if (gifName.empty() && bmpName.empty()) return false;
    host.showImageLoadingNotice();

    QImage picture;
    const std::filesystem::path gifPath = pictureFile(folder, gifName);
    // Without a GIF name the BMP copy is the picture.
    const GifResult gif = gifName.empty() ? GifResult::NoPicture
                          : isFile(gifPath) ? loadGifPicture(gifPath, picture)
                                            : GifResult::CannotOpen;
    gifMode_ = gif == GifResult::Loaded;
    gifOpenFailed_ = gif == GifResult::CannotOpen;
    if (gifOpenFailed_) {
        const std::string name = cp932::toUtf8(gifName);
        const int size = std::snprintf(nullptr, 0, text::kGifCannotOpen, name.c_str());
        std::string message(static_cast<std::size_t>(size), '\0');
        std::snprintf(message.data(), message.size() + 1, text::kGifCannotOpen, name.c_str());
        host.message(message, text::kGifCannotOpenCaption);
        return false;
    }

    std::optional<QRgb> transparent = kGifTransparentFill;
    if (gif == GifResult::NoPicture) {
        fileInUse_ = std::string(bmpName);
        const std::filesystem::path bmpPath = pictureFile(folder, bmpName);
        DibImage dib;
        if (!dib.loadFile(bmpPath)) {
            host.message(text::kBmpCannotRead, text::kBmpCannotReadCaption);
            return false;
        }
        picture = QImage(kChipPictureWidth, dib.height(), QImage::Format_RGB32);
        picture.fill(0xFF000000u);
        dib.drawTo(picture, 0, 0);
        transparent.reset();
        if (picture.valid(kTransparentSampleX, kTransparentSampleY))
            transparent = picture.pixel(kTransparentSampleX, kTransparentSampleY);
    }
    usePicture(picture, transparent);
    for (View view : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette}) host.repaint(view);
    return true;
}

}  // namespace zeb
