#pragma once

#include "core/ProgressDisplay.h"

#include <QProgressBar>

// A progress bar that shows its caption as it stands (QProgressBar's own
// format would read "%p" in a file name as a placeholder) and keeps its value
// with fractions, also above 100, drawing it clamped.
class CaptionProgressBar : public QProgressBar, public ProgressDisplay
{
    Q_OBJECT

public:
    explicit CaptionProgressBar(QWidget *parent = nullptr);

    [[nodiscard]] double exactValue() const override { return m_value; }
    void setExactValue(double value) override;
    [[nodiscard]] QString text() const override { return m_caption; }
    void setText(const QString &text) override;

    // The caption as the bar shows it: the idle caption in the language of
    // the installed translation (the run words its own captions), while
    // text() keeps it as it was set.
    [[nodiscard]] QString shownCaption() const { return translatedCaption(m_caption); }
    [[nodiscard]] static QString translatedCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    QString m_caption;
};
