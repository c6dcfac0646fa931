// The image set: the world's chip picture and the surfaces every view copies chips from.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <QImage>

#include "document/host.h"
#include "document/mapdocument.h"

namespace zeb {

// Height of the picture before anything is loaded.
inline constexpr int kInitialImageHeight = 800;

class ImageSet {
public:
    // Reads the chip picture the world's settings name, from `folder`: the GIF, or the 256-colour BMP
    // copy when the GIF opens but gives no picture. Paints the loading notice first and shows the
    // failure messages through `host`. True when the surfaces were rebuilt; on false the previous
    // surfaces are kept whole.
    bool loadImageSet(const World& world, const std::filesystem::path& folder, Host& host);

    // Builds the surfaces from a picture already decoded (its left 400 pixels), with the colour that
    // is see-through, or none for a picture without transparency.
    void usePicture(const QImage& picture, std::optional<QRgb> transparent);

    // The picture at full size, 400 pixels wide (RGB32); null before the first load.
    const QImage& chipSurface() const { return chip_; }
    // Half size, 200 x imageHeight/2, each pixel the AND of the 2 x 2 pixels it stands for.
    const QImage& thumbnailSurface() const { return thumbnail_; }
    // The picture with alpha (premultiplied ARGB): see-through where it has the transparent colour,
    // opaque elsewhere. Drawing a chip from it over a background is what the AND of the mask and the
    // OR of the black-backed sprite give.
    const QImage& spriteSurface() const { return sprite_; }

    int imageHeight() const { return imageHeight_; }
    int cgScrollLimit() const;
    std::optional<QRgb> transparentColour() const { return transparent_; }
    // True when the last load took the GIF path (true before the first load).
    bool gifMode() const { return gifMode_; }
    bool gifOpenFailed() const { return gifOpenFailed_; }
    // The picture file last loaded (code page 932); the basic settings compare it to decide on a reload.
    const std::string& imageFileInUse() const { return fileInUse_; }
    void forgetImageFile() { fileInUse_.clear(); }

private:
    QImage chip_;
    QImage thumbnail_;
    QImage sprite_;
    int imageHeight_ = kInitialImageHeight;
    std::optional<QRgb> transparent_;
    bool gifMode_ = true;
    bool gifOpenFailed_ = false;
    std::string fileInUse_;
};

// The half-size picture: pixel (x, y) is the bitwise AND of the 2 x 2 block at (2x, 2y).
QImage halfSizeByAnd(const QImage& picture);

}  // namespace zeb
