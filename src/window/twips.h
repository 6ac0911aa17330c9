#pragma once

#include <QLatin1String>
#include <QWidget>

namespace pigmara
{

// The layout is given in twips; 15 twips make a pixel at 96 dots per inch, and Qt scales the
// pixels on high-DPI screens.
constexpr int px(int twips)
{
    return (twips * 2 + 15) / 30;
}

// A new control of the layout: its object name and its place in twips within parent.
template <class Widget>
Widget *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace pigmara
