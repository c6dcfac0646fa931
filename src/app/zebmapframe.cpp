// zebmap play --frame: the playtest window's frame of the final state, as a PNG.
#include <QGuiApplication>

#include "document/atomicfile.h"
#include "graphics/imagepng.h"
#include "graphics/imageset.h"
#include "graphics/playscene.h"
#include "zebmapcli.h"

namespace zeb {

namespace {

// The panel's texts need fonts, which Qt gives only with an application object; the command line
// has no display, so it gets one that draws off screen.
void ensureTextDrawing() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "zebmap";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on starting without a desktop session (no runtime folder and the like) are no
    // business of a script reading zebmap's output.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication application(argc, argv);
    qInstallMessageHandler(previous);
}

}  // namespace

bool writePlayFrame(const CommandMap& map, const play::PlayState& state, const std::filesystem::path& path,
                    CommandContext& context) {
    ensureTextDrawing();
    ImageSet images;
    if (!loadChipPicture(map, images, context)) return false;
    const QImage frame = PlayFramePainter(images).frame(playSceneOf(state, false));
    ReplacingFile out(path);
    const ByteSink sink = [&out](std::span<const unsigned char> bytes) { return out.write(bytes); };
    if (!out.ok() || !writeImagePng(frame, sink) || !out.commit()) {
        reportUnwritable(path, out.reason(), context.err);
        context.status = kExitBadFile;
        return false;
    }
    return true;
}

}  // namespace zeb
