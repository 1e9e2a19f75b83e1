/*
 * Holds the fixed table that ties each symmetry to its menu item and its status text.
 */
#include "editor/toolbox/SymmetryTable.h"

#include <QCoreApplication>

namespace veldra {

const std::vector<SymmetryRow>& SymmetryRows() {
    // Built at the first call and kept, so the reference stays valid. The texts are only marked
    // for translation here; whoever shows them must translate them in the context named, and check
    // the status text for null.
    static const std::vector<SymmetryRow> rows = {
        {Symmetry::None, "MenuSymmetryNone", QT_TRANSLATE_NOOP("TfrmMapEdit", "&None"), nullptr},
        {Symmetry::MirrorLeftRight, "MenuMirrorLeftRight", QT_TRANSLATE_NOOP("TfrmMapEdit", "Mirror &Left–Right"),
         QT_TRANSLATE_NOOP("TStatusLine", "Mirrored left–right")},
        {Symmetry::MirrorTopBottom, "MenuMirrorTopBottom", QT_TRANSLATE_NOOP("TfrmMapEdit", "Mirror &Top–Bottom"),
         QT_TRANSLATE_NOOP("TStatusLine", "Mirrored top–bottom")},
        {Symmetry::Rotate180, "MenuRotate180", QT_TRANSLATE_NOOP("TfrmMapEdit", "&Rotate 180°"),
         QT_TRANSLATE_NOOP("TStatusLine", "Rotated 180°")},
    };
    return rows;
}

}  // namespace veldra
