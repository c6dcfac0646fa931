// Driving the editor's windows as the author would: keys through Qt's whole input path, and the
// modal boxes answered as they come up.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Declares qt_handleKeyEvent, Qt's own entry for key events as the window system delivers them:
// shortcut override, accelerators, then the focused widget.
#include <QTest>

namespace zeb::test {

inline void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    window->raise();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs the event loop until `done` holds or two seconds have passed; true when it holds. Windows
// are placed once more after the window system has framed them, a little later.
inline bool waitFor(const std::function<bool()>& done) {
    for (int waited = 0; waited < 2000 && !done(); waited += 10) QTest::qWait(10);
    return done();
}

// A key press and release in the active window, to whatever has the focus there.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
    QWindow* window = QGuiApplication::focusWindow();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    QApplication::processEvents();
}

// Answers modal message boxes and dialogs as they appear and remembers the boxes' texts.
class ModalAnswers {
public:
    struct Box {
        std::string caption;
        std::string text;
    };
    using Answer = std::function<void(QWidget*)>;

    ModalAnswers() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    // The next modal window gets this answer; without one, a box is answered OK.
    void then(Answer answer) { answers_.push_back(std::move(answer)); }
    void thenButton(const QString& text) {
        then([text](QWidget* w) {
            for (auto* b : w->findChildren<QAbstractButton*>()) if (b->text() == text) { b->click(); return; }
        });
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Box& b : boxes) all.push_back(b.text);
        return all;
    }

    std::vector<Box> boxes;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        modal->installEventFilter(&rearm_);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        Answer answer;
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        // Answered from the event loop, not from inside the poll, so the box is fully shown first.
        QTimer::singleShot(0, modal, [modal, answer] {
            if (answer) answer(modal);
            else if (auto* box = qobject_cast<QMessageBox*>(modal)) box->defaultButton()->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
        });
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    // A dialog shown again after its answer (exec in a loop) is answered anew.
    struct Rearm : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Hide) watched->setProperty("answered", false);
            return false;
        }
    } rearm_;
};

}  // namespace zeb::test
