// Message boxes, or their text on standard error when nobody is there to answer.
#include "ui/messagebox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <QPushButton>
#include <cstdio>
#include <string>

namespace zeb {
namespace {
bool toStandardError = false;

// The texts say where their lines end. A box left to itself wraps a long line at half the screen's
// width, and Japanese, having no spaces, anywhere in a word; as long as the screen has room, the
// box is made wide enough for its longest line instead.
void keepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    box.ensurePolished();
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : widest;
    label->setMinimumWidth(std::min(widest + 2 * label->margin() + 1, room));
}

}  // namespace

void setMessagesToStandardError(bool on) { toStandardError = on; }
bool messagesToStandardError() { return toStandardError; }

Answer showMessage(QWidget* owner, std::string_view text, std::string_view caption, Buttons buttons) {
    if (toStandardError) {
        std::string line(text);
        for (char& c : line) if (c == '\n') c = ' ';
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(caption.size()), caption.data(), line.c_str());
        return Answer::Accepted;
    }
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    box.setTextFormat(Qt::PlainText);
    keepLinesWhole(box);
    const bool yesNo = buttons == Buttons::YesNo;
    QPushButton* ok = box.addButton(yesNo ? QStringLiteral("はい") : QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (buttons == Buttons::OkCancel) box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    if (yesNo) box.addButton(QStringLiteral("いいえ"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    return box.clickedButton() == ok ? Answer::Accepted : Answer::Declined;
}

}  // namespace zeb
