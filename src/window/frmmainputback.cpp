// 書き込みを元に戻す…: a write into sakura.ini taken back from the copies kept before it.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "toolkit/toolkit.h"
#include "window/settingswords.h"
#include "window/usertext.h"

namespace pigmara
{

namespace
{

// The items of a put back, under a heading for each type, each with both settings (or only
// the file's, for the items the file keeps).
QStringList typeItemLines(const QList<PutBack::TypeItem> &items, const QStringList &typeNames,
                          bool bothSides = true)
{
    QStringList lines;
    int type = -1;
    for (const PutBack::TypeItem &item : items) {
        if (item.type != type) {
            type = item.type;
            lines << UserText::typeHeading(type, typeNames.value(type));
        }
        if (bothSides)
            lines << SettingsWords::bothSides({item.sides});
        else
            lines << UserText::inFileLine(UserText::itemName(item.sides.item),
                                          SettingsWords::of(item.sides.there));
    }
    return lines;
}

} // namespace

void frmMain::putBackWrite()
{
    QList<KeptWrites::KeptWrite> kept;
    if (!attempt([&] { kept = ColorSession::keptWrites(); }))
        return;
    const QString folder = KeptWrites::folder();
    if (kept.isEmpty()) {
        message(UserText::noKeptWrites(folder), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    ListChoice choice{UserText::putBackChoiceTitle(),
                      UserText::putBackChoiceText(folder),
                      {},
                      UserText::putBackChoiceButton()};
    for (const KeptWrites::KeptWrite &write : std::as_const(kept))
        choice.entries << UserText::keptWriteEntry(write.time, write.path);
    std::optional<int> chosen;
    if (!attempt([&] { chosen = m_toolkit.chooseFromList(choice); }) || !chosen || *chosen < 0 ||
        *chosen >= kept.size())
        return;
    const KeptWrites::KeptWrite write = kept[*chosen];
    // The types named as the list shows them when it is of that file.
    const QStringList typeNames =
        write.path == m_session.settingsFile() ? m_session.typeNames() : QStringList();

    PutBack::Result result;
    if (!attempt([&] { result = ColorSession::putBack(write); }))
        return;
    if (!result.written && !result.bothChanged.isEmpty()) {
        if (message(UserText::confirmPutBackOverChanged(
                        write.path, write.time, typeItemLines(result.bothChanged, typeNames)),
                    MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgResult::Yes)
            return; // nothing written
        if (!attempt([&] {
                result = ColorSession::putBack(write, ColorSession::BothChanged::WriteOurs);
            }))
            return;
    }
    if (!result.written)
        return;
    QString report = UserText::putBackDone(write.path, write.time);
    if (!result.keptInFile.isEmpty())
        report += QStringLiteral("\r\n\r\n") +
                  UserText::putBackKeptInFile(typeItemLines(result.keptInFile, typeNames, false));
    message(report);
    say(UserText::putBackDone(write.path, write.time));
}

} // namespace pigmara
