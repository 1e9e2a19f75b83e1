// Veldra: start-up. The command line, the application, the data module with
// its dialogs, the main window with its kept settings, recent battles and
// unsaved work kept against a crash (offered again first), then the battle
// given on the command line;
// then the event loop until Exit or the window's closing.
#include <QTimer>
#include <cstdio>

#include "editor/Application.h"
#include "editor/CommandLine.h"
#include "editor/Data_.h"
#include "editor/kept/KeptSettings.h"
#include "editor/Languages.h"
#include "editor/compare/CompareWithBattle.h"
#include "editor/compare/DeployFromEdgesCommand.h"
#include "editor/compare/UnfairCellsView.h"
#include "editor/window/MapEdit_.h"
#include "editor/QtUi.h"
#include "editor/kept/RecentBattles.h"
#include "editor/selection/SelectionActions.h"
#include "editor/toolbox/BrushSizeMenu.h"
#include "editor/mapview/ViewPan.h"
#include "editor/mapview/ViewMenu.h"
#include "editor/mapview/UndoFlash.h"
#include "editor/mapview/CellCursorView.h"
#include "editor/toolbox/AccessibleNames.h"
#include "editor/kept/Settings.h"
#include "editor/kept/UnsavedWork.h"
#include "platform/RunLayout.h"

namespace {

// The language the command line, the one kept with --remember (when kept
// settings count) and the environment choose, in that order. A --lang
// without a translation is said on standard error, and English it is.
QString Language(const veldra::StartRequest& request, bool withSettings) {
    QString chosen = request.language;
    if (chosen.isEmpty() && !request.rememberLanguage && withSettings) chosen = veldra::Settings().Language();
    QString language =
        veldra::ChooseLanguage(chosen, QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages());
    if (!request.language.isEmpty() && !veldra::IsAvailable(request.language))
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("CommandLine",
                                                 "veldra: no translation for the language %1; the "
                                                 "texts stay English")
                         .arg(request.language)
                         .toLocal8Bit()
                         .constData());
    return language;
}

// --remember: the --lang language for the starts to come (one without a
// translation is not kept), or without --lang none.
void RememberLanguage(const veldra::StartRequest& request, const QString& language) {
    if (!request.rememberLanguage) return;
    if (request.language.isEmpty())
        veldra::Settings().SetLanguage(QString());
    else if (veldra::IsAvailable(request.language))
        veldra::Settings().SetLanguage(language);
}

int Finish(const veldra::StartRequest& request) {
    std::fputs(request.output.toLocal8Bit().constData(), stdout);
    std::fputs(request.errors.toLocal8Bit().constData(), stderr);
    return *request.exitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the application starts, so that --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    veldra::StartRequest request = veldra::ReadCommandLine(arguments, true);
    if (request.exitStatus) {
        // Read again for the texts in the chosen language; translations
        // need an application object, but this one needs no display. A
        // program that only prints reads no settings: whatever is in their
        // place, --help and --version answer.
        QCoreApplication console(argc, argv);
        const veldra::Translations translations(Language(request, false));
        return Finish(veldra::ReadCommandLine(arguments, true));
    }
    veldra::TApplication application(argc, argv);
    request = veldra::ReadCommandLine(application.arguments());
    const QString language = Language(request, !request.exitStatus);
    const veldra::Translations translations(language);
    if (request.exitStatus) return Finish(veldra::ReadCommandLine(application.arguments()));
    RememberLanguage(request, language);
    veldra::CurrentRunLayout();  // where the work goes is decided once, now
    veldra::TData data;
    veldra::QtUi ui(data);
    veldra::SetErrorReportUi(&ui);
    veldra::TfrmMapEdit frmMapEdit(ui);
    // The window's features of their own, made after it and gone before it.
    veldra::Settings settings;
    const veldra::KeptSettings kept(frmMapEdit, settings);
    const veldra::RecentBattles recent(frmMapEdit, settings, ui);
    const veldra::SelectionActions selection(frmMapEdit);
    const veldra::BrushSizeMenu brushSizes(frmMapEdit);
    const veldra::ViewPan pan(frmMapEdit);
    const veldra::ViewMenu viewMenu(frmMapEdit);
    const veldra::UndoFlash undoFlash(frmMapEdit);
    const veldra::CellCursorView cellCursor(frmMapEdit);
    veldra::NameForAssistiveTools(frmMapEdit);
    const veldra::CompareWithBattle compare(frmMapEdit, ui);
    const veldra::UnfairCellsView unfair(frmMapEdit);
    const veldra::DeployFromEdgesCommand edges(frmMapEdit, ui);
    veldra::UnsavedWork unsaved(frmMapEdit.Session, ui, [&](const std::optional<std::string>& battle) {
        if (battle)
            frmMapEdit.LoadBattle(*battle);
        else
            frmMapEdit.MenuLoadBMClick();
    });
    frmMapEdit.show();
    // First what a crash left unsaved, then the battle of the command line
    // (which asks first when recovered changes are in).
    QTimer::singleShot(0, &frmMapEdit, [&] {
        veldra::ReportErrors([&] { unsaved.OfferLeftRecoveries(); });
        if (request.battle) veldra::ReportErrors([&] { frmMapEdit.LoadBattle(*request.battle); });
    });
    const int status = application.exec();
    veldra::SetErrorReportUi(nullptr);
    return status;
}
