// The window in English: no caption, name, tip, menu entry or sample of its own in Japanese,
// with colours of all 57 items loaded, the types of a sakura.ini listed and the preview open.
#include "fakeenvironment.h"
#include "i18n/translations.h"
#include "model/coloritems.h"
#include "model/colortable.h"
#include "qtapp.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"
#include "window/usertext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

// Every text a widget shows or tells assistive tools, with where it is.
void collect(QObject *object, QList<std::pair<QString, QString>> &texts)
{
    const QString where =
        QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName();
    const auto add = [&](const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append({where + u' ' + QString::fromLatin1(what), text});
    };
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        add("title", widget->windowTitle());
        add("tip", widget->toolTip());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget)) {
            for (const QAccessible::Text t :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                add("accessible text", accessible->text(t));
        }
    }
    if (auto *label = qobject_cast<QLabel *>(object))
        add("text", label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        add("text", button->text());
    if (auto *box = qobject_cast<QGroupBox *>(object))
        add("title", box->title());
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        add("placeholder", edit->placeholderText());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(object))
        add("text", edit->toPlainText());
    if (auto *edit = qobject_cast<QTextEdit *>(object))
        add("text", edit->toPlainText());
    if (auto *menu = qobject_cast<QMenu *>(object))
        add("title", menu->title());
    if (auto *action = qobject_cast<QAction *>(object)) {
        add("text", action->text());
        add("tip", action->toolTip());
    }
    for (QObject *child : object->children())
        collect(child, texts);
}

TEST(EnglishWindow, ShowsNoJapaneseOfItsOwn)
{
    testApp();
    const Translations english(Language::Id::English);
    ASSERT_TRUE(english.ownInstalled());
    ScriptedToolkit toolkit;
    FakeEnvironment environment;
    frmMain window(toolkit, environment);
    ColorTable table;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        table(n) = ColorRec{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("000000"), QStringLiteral("ffffff")};
        table.setPresent(n, n != 2); // an absent item too
    }
    window.show();
    window.showLoadedColorFile(QStringLiteral("/tmp/x/a.col"), table);
    // Type names are the sakura.ini's own; these are English ones.
    window.showTypeList(QStringLiteral("/tmp/x/sakura.ini"),
                        {QStringLiteral("Basic"), QStringLiteral("Text")});
    QAction *preview = window.findChild<QAction *>(QStringLiteral("mnuPreview"));
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    QCoreApplication::processEvents();

    QList<std::pair<QString, QString>> texts;
    for (QWidget *top : QApplication::topLevelWidgets())
        collect(top, texts);
    ASSERT_FALSE(texts.isEmpty());
    int itemNames = 0;
    for (const auto &[where, text] : texts) {
        EXPECT_FALSE(hasJapanese(text)) << where.toStdString() << ": " << text.toStdString();
        itemNames += text.contains(QStringLiteral("View Range(Minimap)"));
    }
    EXPECT_GT(itemNames, 0) << "the later items are not shown in English";
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != &window)
            top->close();
}

} // namespace

// Every caption of the English window fits its control, and no two controls that show text
// overlap by more than an edge, at 96 dots per inch (the test's scale; Qt scales all of it alike
// at 192).
TEST(EnglishWindow, CaptionsFitTheirControls)
{
#ifdef _WIN32
    GTEST_SKIP() << "under Wine the window's font is a fallback (the prefix has none of "
                    "Windows' own), wider than the fonts the captions' room is measured with";
#endif
    testApp();
    const Translations english(Language::Id::English);
    ScriptedToolkit toolkit;
    frmMain window(toolkit);
    window.show();
    QCoreApplication::processEvents();
    const auto plain = [](QString text) { return text.remove(u'&'); };
    QList<QWidget *> shown;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        int room = widget->width();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap())
            text = label->text();
        else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            text = box->text();
            room -= box->iconSize().width() + 8; // the box itself
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            text = button->text();
            room -= 4; // its frame
        }
        if (qobject_cast<QLineEdit *>(widget))
            shown << widget; // a colour box: no caption, but nothing may cover it
        if (text.isEmpty() || text.contains(u'\n'))
            continue;
        shown << widget;
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(plain(text)), room)
            << widget->objectName().toStdString() << ": " << text.toStdString();
    }
    for (QWidget *a : shown) {
        for (QWidget *b : shown) {
            if (a < b && a->parentWidget() == b->parentWidget()) {
                // The layout's own rounding of twips lets neighbours share a pixel's edge.
                const QRect both = a->geometry() & b->geometry();
                EXPECT_TRUE(both.isEmpty() || both.width() <= 1 || both.height() <= 1)
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
}
