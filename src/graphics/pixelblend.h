// Blending premultiplied pixels the way QPainter does, for the painters that write pixels directly.
#pragma once
#include <QRgb>

#include <cstdint>

namespace zeb {

// x × a / 255 on each of the four channels at once, with QPainter's rounding.
inline QRgb byteMul(QRgb x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// Source over destination for premultiplied pixels, so a cell blended by hand is the cell
// drawImage gives, and one pixel a cell looks the same by either path.
inline QRgb sourceOver(QRgb s, QRgb d) {
    if (s >= 0xff000000u) return s;
    if (s == 0) return d;
    return s + byteMul(d, 255u - (s >> 24));
}

}  // namespace zeb
