/*
 * Shows progress as a single line on standard error that is rewritten in place. Each setter stores
 * its value and redraws. draw writes a carriage return and an erase-line escape before the
 * percentage and the translated caption, so every draw replaces the one before it. Drawing is off
 * when standard error is not a terminal, which is decided once, at construction.
 */
#include "TerminalProgress.h"

#include "CaptionProgressBar.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

TerminalProgress::TerminalProgress()
    : m_enabled(::isatty(STDERR_FILENO) == 1)
{
}

void TerminalProgress::setExactValue(double value)
{
    m_value = value;
    draw();
}

void TerminalProgress::setText(const QString &text)
{
    m_text = text;
    draw();
}

void TerminalProgress::clear()
{
    if (!m_drawn)
        return;
    // The carriage return moves the cursor to the start of the line, and ESC [K erases from there
    // to the end of the line.
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_drawn = false;
}

void TerminalProgress::draw()
{
    if (!m_enabled)
        return;
    // The run sets the idle caption when it is over: the line goes.
    if (m_text == IdleProgressCaption) {
        clear();
        return;
    }
    // NaN and infinity show as 0 and other values are clamped to 0–100; 37.6, for example, rounds
    // to 38 and is printed right-aligned in three columns as " 38%".
    const double shown = std::isfinite(m_value) ? std::clamp(m_value, 0.0, 100.0) : 0.0;
    const QString line =
        QStringLiteral("\r\033[K%1% %2").arg(std::lround(shown), 3).arg(CaptionProgressBar::translatedCaption(m_text));
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    m_drawn = true;
}
