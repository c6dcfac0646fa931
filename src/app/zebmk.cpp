// zebmk: the map editor. `zebmk [MAPFILE]` opens a map (no argument: mapdata/zebmap.dat);
// `zebmk --screenshot FILE.png [MAPFILE]` starts off screen, writes a picture of the main window
// once start-up is done, and exits.
#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/fontsubstitution.h"
#include "shell/commandline.h"
#include "ui/mainwindow.h"
#include "ui/messagebox.h"
#include "ui/qttranslation.h"
#include "ui/startplacement.h"

namespace {

struct Options {
    std::string screenshot;  // empty: run normally
    std::string argumentText;
};

// The map argument is the rest of the command line as one text, as a quoted or unquoted path.
Options parseOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
            continue;
        }
        rest.push_back(std::move(arg));
    }
    options.argumentText = zeb::argumentText(rest);
    return options;
}

// In the screenshot run standard error carries the editor's own messages, one line each. Qt's
// notes about the platform (the off-screen plugin cannot raise a window, no runtime folder for
// root) are no message of the editor's and stay out; only Qt's critical and fatal ones are shown.
void keepQtNotesOut(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const bool screenshot = !options.screenshot.empty();
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (screenshot) qInstallMessageHandler(keepQtNotesOut);

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the tool windows are not the editor
    zeb::installQtJapanese();
    zeb::installFontSubstitutions();
    app.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    zeb::setMessagesToStandardError(screenshot);

    zeb::MainWindow window;
    QObject::connect(&window, &zeb::MainWindow::closed, &app, [] { QCoreApplication::exit(0); });
    window.show();
    // The window is up, empty, while the map loads; start-up's questions come once it is placed.
    zeb::placeMainWindowThen(window, [&window, &options, screenshot] {
        window.start(options.argumentText);
        if (!screenshot) return;
        QTimer::singleShot(0, &window, [&window, &options] {
            const bool saved = window.grab().save(QString::fromStdString(options.screenshot), "PNG");
            if (!saved) std::fprintf(stderr, "zebmk: cannot write %s\n", options.screenshot.c_str());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    return app.exec();
}
