/*
 * Registers each .ttf file of the resource folder :/fonts in name order, skips those Qt rejects
 * and returns the family names without repeats.
 */
#include "editor/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace veldra {

QStringList RegisterEmbeddedFonts() {
    QStringList families;
    const QDir folder(":/fonts");
    for (const QString& file : folder.entryList({"*.ttf"}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
    return families;
}

}  // namespace veldra
