// Veldra: start-up. The application, the data module with its dialogs, the
// main window; then the event loop until Exit or the window's closing.
#include <QCommandLineParser>

#include "editor/Application.h"
#include "editor/Data_.h"
#include "editor/Languages.h"
#include "editor/MapEdit_.h"
#include "editor/QtUi.h"
#include "platform/RunLayout.h"

int main(int argc, char** argv) {
    veldra::TApplication application(argc, argv);
    QCommandLineParser commandLine;  // --help and --version print and exit
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    commandLine.process(application);
    veldra::CurrentRunLayout();  // where the work goes is decided once, now
    const veldra::Translations translations(veldra::ChooseLanguage(
        QString(), QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages()));
    veldra::TData data;
    veldra::QtUi ui(data);
    veldra::SetErrorReportUi(&ui);
    veldra::TfrmMapEdit frmMapEdit(ui);
    frmMapEdit.show();
    const int status = application.exec();
    veldra::SetErrorReportUi(nullptr);
    return status;
}
