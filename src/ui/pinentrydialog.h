// The PIN prompt (dialog 125): modal, with no close box and no way out but 決定.
#pragma once
#include <QDialog>
#include <memory>
#include <string>

namespace Ui { class Dialog125; }

namespace zeb {

class PinEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit PinEntryDialog(QWidget* owner);
    ~PinEntryDialog() override;

    // Runs the prompt; what was typed, at most 29 bytes of code page 932.
    static std::string ask(QWidget* owner);
    std::string entry() const;

    // Escape and a close request from the window manager (QDialog turns it into reject) do nothing.
    void reject() override {}

private:
    std::unique_ptr<Ui::Dialog125> ui_;
};

}  // namespace zeb
