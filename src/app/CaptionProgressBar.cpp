#include "CaptionProgressBar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

CaptionProgressBar::CaptionProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , m_caption(IdleProgressCaption)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void CaptionProgressBar::setExactValue(double value)
{
    m_value = value;
    const double shown = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    QProgressBar::setValue(static_cast<int>(std::lround(shown)));
}

QString CaptionProgressBar::translatedCaption(const QString &caption)
{
    // The run words its captions in the user's language itself; the idle
    // caption is also the sign that no run is going on, so it stays as it is
    // and is translated here.
    if (caption == IdleProgressCaption)
        return tr("Progress Bar");
    return caption;
}

void CaptionProgressBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.text = shownCaption();
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

void CaptionProgressBar::setText(const QString &text)
{
    m_caption = text;
    setAccessibleDescription(translatedCaption(text));
    update();
}
