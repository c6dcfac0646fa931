// The clock of the autosave and the desktop's logout, over the editor's autosave rule.
#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>

#include "shell/autosave.h"

namespace zeb {

class AutosaveTimer : public QObject {
    Q_OBJECT
public:
    AutosaveTimer(Autosave& autosave, QObject* parent);

    // Once a minute; the environment variable ZEBMK_AUTOSAVE_SECONDS sets another number of seconds
    // (the tests that kill the editor use 1).
    static std::chrono::milliseconds interval();

private:
    void tick();

    Autosave& autosave_;
    QTimer timer_;
};

}  // namespace zeb
