#pragma once

#include "fakeenvironment.h"
#include "model/colortable.h"
#include "scriptedtoolkit.h"
#include "testtext.h"
#include "window/frmmain.h"
#include "window/itemlabel.h"
#include "window/itempanel.h"
#include "window/recentfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace pigmara
{

// Every item coloured, plain black on white.
inline ColorTable plainTable()
{
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = rec("1", "0", "0", "000000", "ffffff");
    return table;
}

// The questions and reports of the writes, each naming the file, and the type, it writes.
inline QString overwriteQuestion(const QString &path)
{
    return QDir::toNativeSeparators(path) + s(" を上書きします。よろしいですか？");
}
inline QString overwrittenReport(const QString &path)
{
    return QDir::toNativeSeparators(path) + s(" を上書きしました。");
}
inline QString savedReport(const QString &path)
{
    return QDir::toNativeSeparators(path) + s(" に保存しました。");
}
// A name as the questions keep it on one line: a word joiner (U+2060) between its characters.
inline QString unbroken(const QString &name)
{
    QString joined;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0 && !name[i].isLowSurrogate())
            joined += QChar(0x2060);
        joined += name[i];
    }
    return joined;
}
// Type t of the sakura.ini at path: "タイプ「name」", or its number without a name.
inline QString typePlace(const QString &path, int t, const QString &name)
{
    return QDir::toNativeSeparators(path) + s(" の") +
           (name.isEmpty() ? s("タイプ %1").arg(t) : s("タイプ「%1」").arg(unbroken(name)));
}
inline QString typeWrittenReport(const QString &place)
{
    return place + s(" に直接設定しました。");
}

// A fresh window on the scripted toolkit.
class WindowTest : public ::testing::Test
{
protected:
    ScriptedToolkit toolkit;
    QTemporaryDir settingsFolder; // what the window remembers, for this test alone
    // Whatever this machine has: no editor running, no sakura.ini of its own to start beside, a
    // Wine prefix to look in, nothing remembered from another run.
    FakeEnvironment environment{settingsFolder.filePath(QStringLiteral("pigmara.ini"))};
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>(toolkit, environment);

    template <class Widget = QWidget> Widget *control(const QString &name) const
    {
        auto *widget = window->findChild<Widget *>(name);
        if (!widget)
            ADD_FAILURE() << "no control " << name.toStdString();
        return widget;
    }
    template <class Widget = QWidget> Widget *control(const char *name) const
    {
        return control<Widget>(QString::fromLatin1(name));
    }
    ItemLabel *itemLabel(int n) const { return control<ItemLabel>(ColorItems::labelName(n)); }

    void load(const ColorTable &table = plainTable(), const char *path = "/tmp/x/a.col")
    {
        window->showLoadedColorFile(s(path), table);
    }
    // A colour text shown in the panel by the program, not typed: as a damaged colour text
    // would be shown, which the panel takes as it is.
    void showColorText(ColorSession::Field field, const char *text)
    {
        window->findChild<ItemPanel *>()->setColorText(field, s(text));
    }

    void click(const char *name); // a left click in the middle of the control
    void clickItem(int n);

    // 色設定ファイルを開く / 取得, the file dialog answered with path.
    void open(const QString &path)
    {
        toolkit.fileAnswers.append(path);
        click("cmdOpen");
    }
    void openIni(const QString &path)
    {
        toolkit.fileAnswers.append(path);
        click("cmdOpenIni");
    }

    // The texts of the message boxes shown so far; the taking form starts the list anew.
    QStringList messageTexts() const
    {
        QStringList all;
        for (const ScriptedToolkit::Message &m : toolkit.messages)
            all << m.text;
        return all;
    }
    QStringList takeMessageTexts()
    {
        const QStringList all = messageTexts();
        toolkit.messages.clear();
        return all;
    }
};

} // namespace pigmara
