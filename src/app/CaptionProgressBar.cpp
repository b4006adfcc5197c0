#include "CaptionProgressBar.h"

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

void CaptionProgressBar::setText(const QString &text)
{
    m_caption = text;
    setAccessibleDescription(text);
    update();
}
