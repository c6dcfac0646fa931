// A part palette's window: painting, clicks, buttons 1000 and 1001, and its scroll bar.
#include "ui/palettewindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "graphics/palettepainter.h"
#include "parts/parttable.h"
#include "ui/scrollrequest.h"
#include "ui/widgetfields.h"
#include "ui_dialog102.h"
#include "ui_dialog111.h"

namespace zeb {
namespace {

// Control ids of the edit and erase buttons; controlName turns them into the object names that the
// generated form gives those buttons.
constexpr int kEditButton = 1000;
constexpr int kEraseButton = 1001;

}  // namespace

PaletteWindow::PaletteWindow(PartFamily table, PaletteRules& rules, const Editor& editor, const ImageSet& images,
                             QWidget* owner)
    : QDialog(owner, Qt::Tool), table_(table), rules_(rules), editor_(editor), images_(images) {
    // The object palette is built from form 111 and every other family from form 102; setupUi
    // gives the dialog the form's size, which setFixedSize then locks.
    if (table == PartFamily::Object) Ui::Dialog111().setupUi(this);
    else Ui::Dialog102().setupUi(this);
    setFixedSize(size());
    // The chips are painted over the whole client area; children draw over them.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Every later use dereferences bar_, so the form must contain a scroll bar with this object
    // name.
    bar_ = findChild<QScrollBar*>(QStringLiteral("verticalScrollBar"));
    prepareRuledScrollBar(bar_);
    // The bar's value counts palette rows, the same unit as rules_.scrollRow and
    // setScrollPosition.
    bar_->setPageStep(1);
    // Each bar action (arrow, page or drag) goes to the rules with the slider's current position.
    // The bar is then set to whatever row the rules settled on, so the rules own the scroll row
    // and the bar only follows it.
    connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        rules_.scroll(table_, scrollRequestOf(action), bar_->sliderPosition());
        bar_->setValue(rules_.scrollRow(table_));
    });
    connect(findChild<QPushButton*>(controlName(kEditButton)), &QPushButton::clicked, this, [this] { rules_.edit(table_); });
    connect(findChild<QPushButton*>(controlName(kEraseButton)), &QPushButton::clicked, this, [this] { rules_.erase(table_); });
    const MapDocument& doc = editor.session.doc;
    // The range comes from the document's capacity for this palette's family, through
    // paletteScrollMaximum.
    setScrollRange(paletteScrollMaximum(table == PartFamily::Object ? doc.objectCapacity : doc.backgroundCapacity));
}

void PaletteWindow::setScrollRange(int maximum) {
    // Values set here come from the rules themselves, so the blocker keeps the bar's change
    // signals silent instead of reporting them to listeners.
    const QSignalBlocker quiet(bar_);
    // A negative maximum collapses to a one-position range; for example, -3 gives the range 0 to
    // 0.
    bar_->setRange(0, std::max(0, maximum));
}

void PaletteWindow::setScrollPosition(int row) {
    const QSignalBlocker quiet(bar_);
    bar_->setValue(row);
}

// WA_OpaquePaintEvent means Qt does not clear the window first, so the whole rect is filled before
// the chips. The scene is rebuilt on every paint from the world's part table and the rules'
// current row and selection.
void PaletteWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const World& world = *editor_.session.doc.world;
    PaletteScene scene{parts::partTable(world, table_), images_};
    scene.scrollRow = rules_.scrollRow(table_);
    scene.selectedPart = rules_.selectedPart(table_);
    scene.xpLook = editor_.state.xpLook;
    paintPalette(painter, scene);
}

void PaletteWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The press point in window pixels goes to the rules, which work out the chip that was hit.
    // Other buttons are ignored.
    if (event->button() == Qt::LeftButton) rules_.leftClick(table_, at.x(), at.y());
    else if (event->button() == Qt::RightButton) rules_.rightClick(table_, at.x(), at.y());
}

void PaletteWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before it has already selected the part.
    if (event->button() == Qt::LeftButton) rules_.edit(table_);
}

}  // namespace zeb
