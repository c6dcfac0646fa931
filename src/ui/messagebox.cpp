// Message boxes, or their text on standard error when nobody is there to answer.
#include "ui/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <string>

namespace zeb {
namespace {
bool toStandardError = false;
}

void setMessagesToStandardError(bool on) { toStandardError = on; }
bool messagesToStandardError() { return toStandardError; }

Answer showMessage(QWidget* owner, std::string_view text, std::string_view caption, Buttons buttons) {
    if (toStandardError) {
        std::string line(text);
        for (char& c : line) if (c == '\n') c = ' ';
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(caption.size()), caption.data(), line.c_str());
        return Answer::Ok;
    }
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    box.setTextFormat(Qt::PlainText);
    const bool yesNo = buttons == Buttons::YesNo;
    QPushButton* ok = box.addButton(yesNo ? QStringLiteral("はい") : QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (buttons == Buttons::OkCancel) box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    if (yesNo) box.addButton(QStringLiteral("いいえ"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

}  // namespace zeb
