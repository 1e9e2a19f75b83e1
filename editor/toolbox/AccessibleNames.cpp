/*
 * Sets accessible names and descriptions on the toolbar's buttons, and does nothing where Qt is
 * built without accessibility.
 */
#include "editor/toolbox/AccessibleNames.h"

#include <QCoreApplication>
#include <QToolButton>
#include <utility>

#include "editor/window/MapEdit_.h"

namespace veldra {

void NameForAssistiveTools(TfrmMapEdit& window) {
    const std::pair<const char*, const char*> names[] = {
        {"ToolButton6", QT_TRANSLATE_NOOP("AccessibleNames", "Load")},
        {"ButtonSave", QT_TRANSLATE_NOOP("AccessibleNames", "Save")},
        {"ButtonFill", QT_TRANSLATE_NOOP("AccessibleNames", "Fill")},
        {"ToolButton3", QT_TRANSLATE_NOOP("AccessibleNames", "Neutral")},
        {"ToolBarExtension", QT_TRANSLATE_NOOP("AccessibleNames", "More buttons")},
    };
#if QT_CONFIG(accessibility)
    for (QToolButton* button : window.ToolBar->findChildren<QToolButton*>()) {
        // Matched by object name; a button not in the table keeps the name it has.
        for (const auto& [object, name] : names)
            if (button->objectName() == QLatin1String(object))
                button->setAccessibleName(QCoreApplication::translate("AccessibleNames", name));
        // The tooltip is copied once, so tooltips must be set before this runs. A description
        // already given is kept.
        if (button->accessibleDescription().isEmpty()) button->setAccessibleDescription(button->toolTip());
    }
#else
    (void)window;
    (void)names;
#endif
}

}  // namespace veldra
