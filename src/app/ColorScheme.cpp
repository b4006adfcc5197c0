/*
 * Forces the Fusion style with either Fusion's light palette or a fixed dark palette, and tells
 * whether the current palette is dark. apply() needs a QApplication. isDark() first asks the
 * desktop's scheme on Qt 6.5 and later, then falls back to the window colour's lightness.
 */
#include "ColorScheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

namespace {

// HSL lightness runs from 0 to 255. The dark window colour 0x20,0x24,0x28 has lightness
// (0x28+0x20)/2 = 36, so it counts as dark.
constexpr int DarkLightness = 128;

} // namespace

QPalette ColorScheme::darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x24, 0x28));
    palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe9, 0xec));
    palette.setColor(QPalette::Base, QColor(0x1a, 0x1d, 0x21));
    palette.setColor(QPalette::AlternateBase, QColor(0x25, 0x2a, 0x30));
    palette.setColor(QPalette::Text, QColor(0xe6, 0xe9, 0xec));
    palette.setColor(QPalette::Button, QColor(0x2b, 0x30, 0x36));
    palette.setColor(QPalette::ButtonText, QColor(0xe6, 0xe9, 0xec));
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x8a, 0x80));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xae));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x30, 0x36));
    palette.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe9, 0xec));
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0xa5, 0xb1));
    palette.setColor(QPalette::Link, QColor(0x74, 0xae, 0xe3));
    // setColor without a group fills every colour group, so this loop overrides only the Disabled
    // group of the three text roles.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7b, 0x87, 0x94));
    return palette;
}

void ColorScheme::apply(const QString &scheme)
{
    const bool dark = scheme == QStringLiteral("dark");
    // Any other value, including an empty one, returns before the style is touched.
    if (!dark && scheme != QStringLiteral("light"))
        return;
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // When Fusion cannot be created, neither style nor palette changes.
    if (!fusion)
        return;
    QApplication::setStyle(fusion);
    // For "light" Fusion's own standard palette replaces the desktop's as well, not just the
    // style.
    QApplication::setPalette(dark ? darkPalette() : fusion->standardPalette());
}

bool ColorScheme::isDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark)
        return true;
#endif
    return QGuiApplication::palette().color(QPalette::Window).lightness() < DarkLightness;
}
