// The application object the graphics benchmarks need for text and fonts, made once, without a display.
#pragma once
#include <QGuiApplication>

namespace zeb::bench {

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "gui_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

}  // namespace zeb::bench
