// The editor that the autosave recovery test kills (see autosavechild.h).
#include "autosavechild.h"

#include <QTest>
#include <cstdio>

#include "shell/mapmouse.h"
#include "ui/editortools.h"
#include "ui/maparea.h"
#include "ui/mainwindow.h"
#include "uitestsupport.h"

namespace zeb::test {

int editUntilKilled(const char* map) {
    MainWindow window;
    activate(&window);
    window.start(map);
    window.editor().setEditMode(EditMode::PlaceObject);
    window.tools().selection().objectPart = 3;
    window.editor().state.viewColumn = 0;
    window.editor().state.viewRow = 0;
    QTest::mouseClick(&window.mapArea(), Qt::LeftButton, {},
                      QPoint(5 * kCellPixels + 20, kModeBarPixels + 5 * kCellPixels + 20));
    if (!window.session().doc.unsavedChanges) {
        std::fprintf(stderr, "the click left the world unchanged\n");
        return 1;
    }
    QTest::qWait(120000);  // the test kills this process long before
    std::fprintf(stderr, "not killed within two minutes\n");
    return 1;
}

}  // namespace zeb::test
