// The editor's message boxes in the ANSI code page: a path as the core has it
// (the A calls' bytes) names a Cyrillic or Western install folder right, in
// English and in the language of the code page. The program runs once per
// code page, as the core's code-page tests do (VELDRA_EXPECTED_ACP).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <string>

#include <windows.h>

#include "deploy/MapDescriptor.h"
#include "editor/Data_.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"

namespace veldra {
namespace {

std::string Ansi(const std::wstring& wide) {
    BOOL lost = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, &text[0], size, nullptr, &lost);
    text.resize(text.empty() ? 0 : text.size() - 1);
    EXPECT_FALSE(lost) << "the code page cannot spell a test name";
    return text;
}

struct Case {
    UINT codePage;
    std::wstring installFolder;
    const char* language;  // spelt by the code page
    const char* foreign;   // not spelt by it: its messages come in English
};

const Case kCases[] = {
    {1251, L"\u0418\u0433\u0440\u044b", "ru", "de"},  // Игры
    {1252, L"Spiele \u00e4\u20ac", "de", "ru"},
};

// The text of the message box that action shows, which is then closed.
QString MessageOf(const std::function<void()>& action) {
    QString text = "no message box";
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    action();
    return text;
}

class EditorCodePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* expected = std::getenv("VELDRA_EXPECTED_ACP");
        ASSERT_NE(expected, nullptr) << "the run names the code page it set";
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected))) << "the run's locale took no effect";
        for (const Case& c : kCases)
            if (c.codePage == GetACP()) current = &c;
        ASSERT_NE(current, nullptr);
        // The descriptor of a map in the game's Maps folder, not there yet.
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, temp);
        root = std::wstring(temp) + L"veldra-editor-codepage-" + std::to_wstring(GetCurrentProcessId());
        std::wstring folder = root;
        for (const std::wstring& part :
             {std::wstring(), L"\\" + current->installFolder, std::wstring(L"\\Kv3"), std::wstring(L"\\Maps")}) {
            folder += part;
            CreateDirectoryW(folder.c_str(), nullptr);
        }
        descriptor = folder + L"\\Kursk.txt";
    }
    void TearDown() override {
        DeleteFileW(descriptor.c_str());
        for (std::wstring folder = descriptor; folder.size() > root.size();) {
            folder.resize(folder.find_last_of(L'\\'));
            RemoveDirectoryW(folder.c_str());
        }
    }

    // What the box must show: the wide path, never its ANSI bytes as UTF-8.
    QString Expected(const char* source) const {
        return QCoreApplication::translate("MapDescriptor", source).arg(QString::fromStdWString(descriptor));
    }

    QString MissingDescriptorMessage() {
        return MessageOf([this] {
            int columns = 0, rows = 0;
            EXPECT_FALSE(GetDepSize(ui, Ansi(descriptor), columns, rows));
        });
    }

    const Case* current = nullptr;
    std::wstring root, descriptor;
    TData data;
    QtUi ui{data};
};

TEST_F(EditorCodePageTest, MessageNamesTheInstallFolderInEnglish) {
    const QString shown = MissingDescriptorMessage();
    EXPECT_EQ(shown, Expected("Unable to find %1"));
    EXPECT_TRUE(shown.contains(QString::fromStdWString(current->installFolder))) << shown.toStdString();
}

TEST_F(EditorCodePageTest, MessageInTheCodePagesLanguageNamesTheInstallFolder) {
    Translations translations(current->language);
    const QString shown = MissingDescriptorMessage();
    EXPECT_NE(Expected("Unable to find %1"), QString("Unable to find %1").arg(QString::fromStdWString(descriptor)))
        << "the language has its own text";
    EXPECT_EQ(shown, Expected("Unable to find %1"));
}

TEST_F(EditorCodePageTest, LanguageTheCodePageCannotSpellFallsBackToEnglish) {
    // A descriptor without an extent; its message's German needs "ö", which
    // 1251 lacks, and Russian is beyond 1252.
    const HANDLE file =
        CreateFileW(descriptor.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "x\r\n", 3, &written, nullptr);
    CloseHandle(file);

    Translations translations(current->foreign);
    const char* source = "Unable to obtain deployment size from %1";
    ASSERT_NE(Expected(source), QString(source).arg(QString::fromStdWString(descriptor)));
    const QString shown = MessageOf([this] {
        int columns = 0, rows = 0;
        EXPECT_FALSE(GetDepSize(ui, Ansi(descriptor), columns, rows));
    });
    EXPECT_EQ(shown, QString(source).arg(QString::fromStdWString(descriptor)));
}

}  // namespace
}  // namespace veldra
