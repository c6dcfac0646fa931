// The CG choice window: the chip picture at half size, from which a part editor's chip is chosen
// with one click. It lives from the editor's chip click until that pick or its close.
#pragma once
#include <QDialog>

#include "document/mapdocument.h"
#include "shell/cgchoice.h"

class QScrollBar;

namespace zeb {

class ImageSet;

class CgChoiceWindow : public QDialog {
    Q_OBJECT
public:
    // A tool window owned by the part editor `owner`; it deletes itself when it closes. It holds no
    // controls with ids, so the editor's fields are not confused with its own.
    CgChoiceWindow(MapDocument& doc, Host& host, const ImageSet& images, const CgTarget& target, QWidget* owner);

    QScrollBar& scrollBar() const { return *bar_; }

public slots:
    // Esc and the close box close without writing anything.
    void reject() override { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closes at once; a dialog's own close would ask reject() again and stay open.
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    MapDocument& doc_;
    Host& host_;
    const ImageSet& images_;
    CgTarget target_;
    int scrollRow_ = 0;
    QScrollBar* bar_ = nullptr;
};

}  // namespace zeb
