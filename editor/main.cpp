// Veldra: start-up. The command line, the application, the data module with
// its dialogs, the main window with the battle given on the command line;
// then the event loop until Exit or the window's closing.
#include <QTimer>
#include <cstdio>

#include "editor/Application.h"
#include "editor/CommandLine.h"
#include "editor/Data_.h"
#include "editor/Languages.h"
#include "editor/MapEdit_.h"
#include "editor/QtUi.h"
#include "platform/RunLayout.h"

namespace {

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
    if (request.exitStatus) return Finish(request);
    veldra::TApplication application(argc, argv);
    request = veldra::ReadCommandLine(application.arguments());
    if (request.exitStatus) return Finish(request);
    veldra::CurrentRunLayout();  // where the work goes is decided once, now
    const veldra::Translations translations(veldra::ChooseLanguage(
        QString(), QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages()));
    veldra::TData data;
    veldra::QtUi ui(data);
    veldra::SetErrorReportUi(&ui);
    veldra::TfrmMapEdit frmMapEdit(ui);
    frmMapEdit.show();
    if (request.battle)
        QTimer::singleShot(0, &frmMapEdit, [&] {
            veldra::ReportErrors([&] { frmMapEdit.LoadBattle(*request.battle); });
        });
    const int status = application.exec();
    veldra::SetErrorReportUi(nullptr);
    return status;
}
