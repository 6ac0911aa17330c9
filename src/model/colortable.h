#pragma once

#include "model/coloritems.h"
#include "model/colorrec.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace pigmara
{

// The records of all 57 items, indexed by item number 1 to 57. Any other number is a
// RangeError and never reaches another record.
//
// Each record also knows whether it is present: whether the colours it came from hold the
// item. The editor's own colour files may hold only some items (it imports such a file as an
// overlay: the items it lacks keep what the type had), and a file made for its 1.x line holds
// none of the later ones, so an absent item is written nowhere. In a new table the items of
// the first list are present and the later ones absent.
//
// The table also keeps what its source said: each item's value text exactly as read, so an
// item nobody edited is written with that text, and every colour key in the source's order,
// those of codes no item has among them, so a copy holds the whole scheme.
class ColorTable
{
public:
    ColorRec &operator()(int n);
    const ColorRec &operator()(int n) const;

    bool isPresent(int n) const;
    void setPresent(int n, bool present);
    // How many of the items 1 to last are absent: of the first list unless told otherwise.
    int absentCount(int last = ColorItems::Count) const;
    bool hasLaterItems() const; // any of the later items present
    bool hasAnyItem() const;

    // The value text the source holds for item n, exactly as read; nullopt when the item came
    // from no file.
    const std::optional<QString> &sourceText(int n) const;
    void setSourceText(int n, const std::optional<QString> &text);
    // Whether item n holds other settings than its source text gives (always, without one):
    // texts that the editor reads alike are the same settings.
    bool isEdited(int n) const;
    // What a write puts into a file for item n: its source text while it is not edited, else
    // its settings in the editor's own form followed by any text the source has after the
    // fifth field, which the editor never reads.
    QString valueText(int n) const;
    // After a write into the colours' own file: each present item's source text becomes the
    // text the write gave it, so a later write compares with what the file holds now.
    void takeValueTextsAsSource();

    // A colour key of the source: an item (its number), or a key no item has (item 0, with the
    // key and value as read).
    struct SourceKey {
        int item = 0;
        QString key;
        QString value;
        friend bool operator==(const SourceKey &, const SourceKey &) = default;
    };
    // Every colour key of the source, in the source's order.
    const QList<SourceKey> &sourceKeys() const { return m_sourceKeys; }
    void setSourceKeys(const QList<SourceKey> &keys) { m_sourceKeys = keys; }

private:
    std::array<ColorRec, ColorItems::AllCount> m_records;
    std::array<bool, ColorItems::AllCount> m_present = firstListPresent();
    std::array<std::optional<QString>, ColorItems::AllCount> m_sourceTexts;
    QList<SourceKey> m_sourceKeys;

    static constexpr std::array<bool, ColorItems::AllCount> firstListPresent()
    {
        std::array<bool, ColorItems::AllCount> present{};
        for (int i = 0; i < ColorItems::Count; ++i)
            present[std::size_t(i)] = true;
        return present;
    }
};

// The number of the selected item: 0 until colours have been loaded.
using ItemNumber = qint16;

} // namespace pigmara
