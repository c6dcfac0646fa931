// The widget tests run in one QApplication, off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "graphics/fontsubstitution.h"
#include "support/childtests.h"

namespace {

// The off-screen platform says so each time a test raises or sizes a window, and root has no
// runtime folder; nothing to see there.
void quietOffscreenNotices(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietOffscreenNotices);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    zeb::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    zeb::test::registerChildTestFromEnvironment();
    return RUN_ALL_TESTS();
}
