// A dark desktop scheme for widget tests: the widely used Fusion dark
// palette, with the pale tool-tip ground many dark schemes keep (the default
// of the selected cell's colour), and a guard that sets it on the
// application and puts the previous palette back.
#pragma once

#include <QApplication>
#include <QPalette>

inline QPalette BVTestDarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

class TBVAppPaletteScope {
public:
    explicit TBVAppPaletteScope(const QPalette& Palette) : FSaved(QApplication::palette()) {
        QApplication::setPalette(Palette);
        QApplication::processEvents();
    }
    ~TBVAppPaletteScope() {
        QApplication::setPalette(FSaved);
        QApplication::processEvents();
    }
    TBVAppPaletteScope(const TBVAppPaletteScope&) = delete;
    TBVAppPaletteScope& operator=(const TBVAppPaletteScope&) = delete;

private:
    QPalette FSaved;
};
