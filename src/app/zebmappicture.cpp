// The chip picture of a map, read for the subcommands that draw.
#include "document/cp932.h"
#include "document/fixedtext.h"
#include "graphics/imageset.h"
#include "zebmapcli.h"

namespace zeb {

// Returns true once the image set loads; otherwise prints one reason, sets kExitBadFile and
// returns false, so callers only need to stop.
bool loadChipPicture(const CommandMap& map, ImageSet& images, CommandContext& context) {
    QuietHost host;
    const std::filesystem::path& folder = map.session->folder;
    if (images.loadImageSet(map.world(), folder, host)) return true;
    // The names are converted from cp932 only to build the messages below.
    const std::string gif = cp932::toUtf8(textOf(map.world().gifImageName));
    const std::string bmp = cp932::toUtf8(textOf(map.world().bmpImageName));
    // A GIF that cannot be opened is reported by itself; a GIF that opened but gave no picture
    // leads to the BMP copy, which is blamed either for not being named by the map or for being
    // unreadable.
    if (images.gifOpenFailed()) {
        if (gif.empty()) context.err << "zebmap: the map names no GIF chip picture\n";
        else context.err << "zebmap: " << (folder / gif).string() << ": the chip picture cannot be opened\n";
    } else if (bmp.empty()) {
        context.err << "zebmap: " << (folder / gif).string()
                    << ": the chip picture gives no picture, and the map names no BMP copy of it\n";
    } else {
        context.err << "zebmap: " << (folder / bmp).string() << ": the BMP copy of the chip picture cannot be read ("
                    << (folder / gif).string() << " gives no picture)\n";
    }
    context.status = kExitBadFile;
    return false;
}

}  // namespace zeb
