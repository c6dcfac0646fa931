// A scroll bar's action as the scroll rules name it.
#pragma once
#include <QAbstractSlider>

#include "shell/scrolltable.h"

namespace zeb {

inline ScrollRequest scrollRequestOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollRequest::LineBack;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollRequest::LineForward;
    case QAbstractSlider::SliderPageStepSub: return ScrollRequest::PageBack;
    case QAbstractSlider::SliderPageStepAdd: return ScrollRequest::PageForward;
    case QAbstractSlider::SliderMove: return ScrollRequest::Thumb;
    default: return ScrollRequest::Other;
    }
}

// Lets the rules alone move a bar: no focus, no "scroll here" menu that would bypass them.
inline void prepareRuledScrollBar(QAbstractSlider* bar) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setSingleStep(1);
}

}  // namespace zeb
