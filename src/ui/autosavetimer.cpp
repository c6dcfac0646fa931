// Ticks of the autosave, skipped while a modal window (a question, the PIN prompt inside a load)
// holds the editor in the middle of a command; the next tick writes instead.
#include "ui/autosavetimer.h"

#include <QApplication>
#include <QSessionManager>

namespace zeb {

std::chrono::milliseconds AutosaveTimer::interval() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ZEBMK_AUTOSAVE_SECONDS", &ok);
    if (ok && seconds > 0) return std::chrono::seconds(seconds);
    return kAutosaveInterval;
}

AutosaveTimer::AutosaveTimer(Autosave& autosave, QObject* parent) : QObject(parent), autosave_(autosave) {
    timer_.setInterval(interval());
    connect(&timer_, &QTimer::timeout, this, &AutosaveTimer::tick);
    timer_.start();
#ifndef QT_NO_SESSIONMANAGER
    // The desktop is logging out: whatever happens to the editor next, the unsaved world is on disk.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { autosave_.writeIfUnsaved(); });
#endif
}

void AutosaveTimer::tick() {
    if (QApplication::activeModalWidget()) return;
    autosave_.writeIfUnsaved();
}

}  // namespace zeb
